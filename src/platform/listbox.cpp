// The list-box control: entries, selection, scroll position, the rows its
// parent draws and the notifications it sends.
#include "platform/listbox.h"

#include "platform/gdi.h"

#include <algorithm>

// Holds the entries, one selected index and the index of the topmost row, and turns clicks into
// messages to the parent window. Methods that change what is shown only call Invalidate; the
// drawing happens later in OnPaint, which asks the parent to draw row by row through WM_DRAWITEM.
// Clicks go through ItemFromPoint to an entry and then through melde to the parent. The parent may
// destroy the list while it handles a message, so the code after such a send must not touch the
// members unchecked.
CListBox::CListBox() = default;
CListBox::~CListBox() = default;

BOOL CListBox::Create(DWORD stil, const RECT& r, CWnd* eltern, UINT id) {
    return CreateEx(0, "LISTBOX", nullptr, stil, r, eltern, id);
}

int CListBox::OnCreate(CREATESTRUCT*) {
    if ((GetStyle() & LBS_OWNERDRAWFIXED) != 0) {
        if (CWnd* eltern = GetParent()) {
            MEASUREITEMSTRUCT m;
            m.CtlType = ODT_LISTBOX;
            m.CtlID = GetDlgCtrlID();
            m.itemHeight = static_cast<UINT>(zeilenhoehe_);
            // SendMessage returns only after the parent has handled it, so the parent can write
            // its height into this local struct. Without an answer the height sent along, the
            // current one, stays.
            eltern->SendMessage(WM_MEASUREITEM, m.CtlID, reinterpret_cast<LPARAM>(&m));
            // A height of 0 would make every point row 0 and divide by zero.
            if (m.itemHeight > 0 && m.itemHeight <= 255)
                zeilenhoehe_ = static_cast<int>(m.itemHeight);
        }
    }
    return 0;
}

int CListBox::AddString(const char* text) {
    EINTRAG e;
    if (text != nullptr)
        e.text = text;
    eintraege_.push_back(std::move(e));
    Invalidate();
    return static_cast<int>(eintraege_.size()) - 1;
}

int CListBox::DeleteString(UINT index) {
    if (index >= eintraege_.size())
        return LB_ERR;
    eintraege_.erase(eintraege_.begin() + index);
    const int i = static_cast<int>(index);
    // The selection follows its entry, not its index: with entry 3 selected, deleting entry 1
    // makes it 2. Deleting the selected entry itself leaves none selected.
    if (auswahl_ == i)
        auswahl_ = -1;
    else if (auswahl_ > i)
        --auswahl_;
    // Keeps the top row on an existing entry: with top 4 and 4 entries left it becomes 3. An empty
    // list gives 0, not -1.
    oben_ = std::min(oben_, std::max(GetCount() - 1, 0));
    Invalidate();
    return GetCount();
}

void CListBox::ResetContent() {
    eintraege_.clear();
    auswahl_ = -1;
    oben_ = 0;
    Invalidate();
}

int CListBox::GetCount() const {
    return static_cast<int>(eintraege_.size());
}

int CListBox::GetText(int index, std::string& text) const {
    if (index < 0 || index >= GetCount())
        return LB_ERR;
    text = eintraege_[static_cast<size_t>(index)].text;
    return static_cast<int>(text.size());
}

int CListBox::GetTextLen(int index) const {
    if (index < 0 || index >= GetCount())
        return LB_ERR;
    return static_cast<int>(eintraege_[static_cast<size_t>(index)].text.size());
}

int CListBox::SetItemData(int index, uintptr_t wert) {
    if (index < 0 || index >= GetCount())
        return LB_ERR;
    eintraege_[static_cast<size_t>(index)].wert = wert;
    return 0;
}

uintptr_t CListBox::GetItemData(int index) const {
    if (index < 0 || index >= GetCount())
        return static_cast<uintptr_t>(LB_ERR);
    return eintraege_[static_cast<size_t>(index)].wert;
}

int CListBox::GetCurSel() const {
    return auswahl_;
}

int CListBox::SetCurSel(int index) {
    // -1 is accepted and clears the selection, but the answer is then LB_ERR too, so a caller
    // cannot tell clearing from a bad index. The parent is not notified of changes made here.
    if (index < -1 || index >= GetCount())
        return LB_ERR;
    if (index != auswahl_) {
        auswahl_ = index;
        Invalidate();
    }
    return index == -1 ? LB_ERR : index;
}

int CListBox::GetTopIndex() const {
    return oben_;
}

int CListBox::SetTopIndex(int index) {
    // Index 0 is allowed even in an empty list, where it is the resting value of oben_.
    if (index < 0 || (index >= GetCount() && index != 0))
        return LB_ERR;
    if (index != oben_) {
        oben_ = index;
        Invalidate();
    }
    return 0;
}

int CListBox::GetItemHeight(int) const {
    return zeilenhoehe_;
}

int CListBox::SetItemHeight(int, UINT hoehe) {
    // Keeps zeilenhoehe_ above 0, which the divisions in ItemFromPoint and OnPaint rely on.
    if (hoehe == 0 || hoehe > 255)
        return LB_ERR;
    zeilenhoehe_ = static_cast<int>(hoehe);
    Invalidate();
    return 0;
}

int CListBox::ItemFromPoint(POINT p) const {
    RECT r;
    GetClientRect(&r);
    if (!rect_enthaelt(r, p.x, p.y))
        return LB_ERR;
    // The point is inside the client area here, so y is not negative. With top 3, height 16 and y
    // = 40 the entry is 3 + 2 = 5.
    const int e = oben_ + p.y / zeilenhoehe_;
    return e < GetCount() ? e : LB_ERR;
}

void CListBox::melde(WORD code) {
    if ((GetStyle() & LBS_NOTIFY) == 0)
        return;
    CWnd* eltern = GetParent();
    if (eltern == nullptr)
        return;
    // The code goes in the high word and the control id in the low one: a double click on control
    // 7 gives 0x00020007.
    const WPARAM w = (static_cast<WPARAM>(code) << 16) | LOWORD(GetDlgCtrlID());
    // Sent, not posted: the parent reads the new selection at once. It may
    // delete the list in its handler, so nothing follows this call.
    eltern->SendMessage(WM_COMMAND, w, reinterpret_cast<LPARAM>(m_hWnd));
}

void CListBox::OnLButtonDown(UINT, POINT p) {
    const int e = ItemFromPoint(p);
    if (e == LB_ERR || e == auswahl_)
        return;
    // Selection and repaint are settled before melde, since the parent may read the selection or
    // delete the list inside that call.
    auswahl_ = e;
    Invalidate();
    melde(LBN_SELCHANGE);
}

// Leaves the selection alone and reports the double click even when the row was already selected.
void CListBox::OnLButtonDblClk(UINT, POINT p) {
    if (ItemFromPoint(p) == LB_ERR)
        return;
    melde(LBN_DBLCLK);
}

void CListBox::male_zeile(HDC dc, int index, int zeile) {
    CWnd* eltern = GetParent();
    if (eltern == nullptr)
        return;
    RECT r;
    GetClientRect(&r);
    DRAWITEMSTRUCT d;
    d.CtlType = ODT_LISTBOX;
    d.CtlID = GetDlgCtrlID();
    d.itemID = static_cast<UINT>(index);
    d.itemAction = ODA_DRAWENTIRE;
    d.itemState = index == auswahl_ ? ODS_SELECTED : 0;
    d.hwndItem = m_hWnd;
    d.hDC = dc;
    // `zeile` counts visible rows from the top edge, `index` counts entries. Visible row 2 at
    // height 16 covers y 32 to 48, whatever the scroll position.
    d.rcItem = RECT{0, zeile * zeilenhoehe_, r.right, (zeile + 1) * zeilenhoehe_};
    d.itemData = eintraege_[static_cast<size_t>(index)].wert;
    eltern->SendMessage(WM_DRAWITEM, d.CtlID, reinterpret_cast<LPARAM>(&d));
}

void CListBox::OnPaint() {
    CPaintDC dc(this);
    if ((GetStyle() & LBS_OWNERDRAWFIXED) == 0)
        return;  // the list has no font of its own: only its parent draws rows
    // Copied because the member cannot be read any more once the parent has deleted the list; the
    // check in the loop needs the handle.
    const HWND h = m_hWnd;
    RECT r;
    GetClientRect(&r);
    // Rows cut by the bottom edge are drawn too; the parent clips them.
    const int zeilen = (rect_hoehe(r) + zeilenhoehe_ - 1) / zeilenhoehe_;
    for (int i = 0; i < zeilen; ++i) {
        const int e = oben_ + i;
        // The count is read anew for each row, so entries the parent removes while drawing are not
        // indexed afterwards.
        if (e >= GetCount())
            break;
        male_zeile(dc, e, i);
        if (!IsWindow(h))
            return;  // the parent removed the list while it drew
    }
}
