// The framework's list-box control: a child window of rows of one height
// that its parent draws, each entry a text with a number kept beside it,
// one selected entry, a scroll position, and the notifications to the
// parent. The game's own list draws everything itself and builds on it.
#pragma once
#include "platform/fenster.h"

#include <string>
#include <vector>

constexpr DWORD WS_EX_NOPARENTNOTIFY = 0x00000004u;

// List styles (low word of the window style)
constexpr DWORD LBS_NOTIFY = 0x0001u;
constexpr DWORD LBS_OWNERDRAWFIXED = 0x0010u;
constexpr DWORD LBS_HASSTRINGS = 0x0040u;

constexpr int LB_ERR = -1;

// Notification codes in the high word of WM_COMMAND's wParam; the low word
// holds the control id, lParam the list's handle.
constexpr WORD LBN_SELCHANGE = 1;
constexpr WORD LBN_DBLCLK = 2;

// What WM_MEASUREITEM and WM_DRAWITEM carry (lParam points to it, wParam
// is the control id).
constexpr UINT ODT_LISTBOX = 2;
constexpr UINT ODA_DRAWENTIRE = 0x0001;
constexpr UINT ODA_SELECT = 0x0002;
constexpr UINT ODS_SELECTED = 0x0001;

struct MEASUREITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemWidth = 0;
    UINT itemHeight = 0;
    uintptr_t itemData = 0;
};

struct DRAWITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;  // the entry; (UINT)-1 for an empty list
    UINT itemAction = 0;
    UINT itemState = 0;
    HWND hwndItem = nullptr;
    HDC hDC = nullptr;
    RECT rcItem;  // the row in the list's client coordinates
    uintptr_t itemData = 0;
};

// A list box whose rows its parent draws. Entries are kept in the order
// they were added; the parent hears of a click that changes the selection
// (LBS_NOTIFY) and of a double click.
class CListBox : public CWnd {
public:
    CListBox();
    ~CListBox() override;

    // Creates the list as a child of the parent; asks the parent for the
    // row height (WM_MEASUREITEM) when the rows are drawn by it.
    BOOL Create(DWORD stil, const RECT& r, CWnd* eltern, UINT id);

    int AddString(const char* text);  // index of the new entry
    int DeleteString(UINT index);     // entries left, LB_ERR for a bad index
    void ResetContent();
    int GetCount() const;
    int GetText(int index, std::string& text) const;  // length, LB_ERR for a bad index
    int GetTextLen(int index) const;
    int SetItemData(int index, uintptr_t wert);
    uintptr_t GetItemData(int index) const;  // LB_ERR for a bad index
    int GetCurSel() const;                   // LB_ERR when none
    int SetCurSel(int index);                // -1 clears; LB_ERR for a bad index
    int GetTopIndex() const;
    int SetTopIndex(int index);
    int GetItemHeight(int index) const;
    int SetItemHeight(int index, UINT hoehe);
    int ItemFromPoint(POINT p) const;  // the entry under a client point, LB_ERR for none

protected:
    void OnPaint() override;
    void OnLButtonDown(UINT flags, POINT p) override;
    void OnLButtonDblClk(UINT flags, POINT p) override;
    int OnCreate(CREATESTRUCT* cs) override;

private:
    struct EINTRAG {
        std::string text;
        uintptr_t wert = 0;
    };
    void melde(WORD code);
    void male_zeile(HDC dc, int index, int zeile);

    std::vector<EINTRAG> eintraege_;
    int auswahl_ = -1;
    int oben_ = 0;
    int zeilenhoehe_ = 16;
};
