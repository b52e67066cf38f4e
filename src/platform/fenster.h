// Windows, messages and the application object of the platform layer:
// window creation and destruction, z-order and paint, synchronous and
// queued messages, the hook before dispatch, capture, focus, timers,
// accelerator tables, cursors and the end of the process.
#pragma once
#include "platform/nicht_kopierbar.h"
#include "platform/typen.h"

#include <exception>
#include <string>

// The last message a window gets, after its handle is gone; it reaches
// PostNcDestroy.
constexpr UINT WM_NCDESTROY = 0x0082;

struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    POINT pt;
};

struct CREATESTRUCT {
    DWORD dwExStyle = 0;
    const char* lpszClass = nullptr;
    const char* lpszName = nullptr;
    DWORD style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    HWND hwndParent = nullptr;
};

// The plain window class. A window's rectangle is kept in the coordinates
// of its parent (screen coordinates for a top-level window). Deleting the
// object destroys its window.
class CWnd : NICHT_KOPIERBAR {
public:
    CWnd();
    virtual ~CWnd();

    // Creates the window; sends WM_CREATE (a result of -1 fails the
    // creation) and, when WS_VISIBLE is set, shows it. 1 on success.
    BOOL CreateEx(DWORD ex_stil, const char* klasse, const char* name, DWORD stil, int x, int y, int breite, int hoehe,
                  HWND eltern, UINT id = 0);
    BOOL CreateEx(DWORD ex_stil, const char* klasse, const char* name, DWORD stil, const RECT& r, CWnd* eltern,
                  UINT id = 0);
    // Destroys the window (WM_DESTROY to it and its children first); the
    // object stays. 1 when there was a window.
    virtual BOOL DestroyWindow();

    HWND GetSafeHwnd() const { return m_hWnd; }
    static CWnd* FromHandle(HWND h);  // null for a destroyed or unknown handle
    CWnd* GetParent() const;

    BOOL ShowWindow(int befehl);
    BOOL IsWindowVisible() const;
    void UpdateWindow();  // paints now when anything is invalid
    void Invalidate(BOOL hintergrund = TRUE);
    void InvalidateRect(const RECT* r, BOOL hintergrund = TRUE);
    void ValidateRect(const RECT* r);
    void GetClientRect(RECT* r) const;  // (0, 0, width, height)
    void GetWindowRect(RECT* r) const;  // in screen coordinates
    void ClientToScreen(POINT* p) const;
    void ScreenToClient(POINT* p) const;
    BOOL MoveWindow(int x, int y, int breite, int hoehe, BOOL neu_zeichnen = TRUE);
    BOOL SetWindowPos(HWND danach, int x, int y, int breite, int hoehe, UINT flags);
    void SetWindowText(const char* text);
    const char* GetWindowText() const;
    UINT GetDlgCtrlID() const;
    DWORD GetStyle() const;

    LRESULT SendMessage(UINT nachricht, WPARAM w = 0, LPARAM l = 0);
    BOOL PostMessage(UINT nachricht, WPARAM w = 0, LPARAM l = 0);

    CWnd* SetCapture();
    CWnd* SetFocus();
    uintptr_t SetTimer(uintptr_t id, UINT ms);
    BOOL KillTimer(uintptr_t id);

    // Runtime class name: the name of the object's own class, read from its
    // type, so that no class has to spell its name a second time.
    std::string klassen_name() const;

    // Every message taken by the message loop passes here before dispatch
    // (for the window it is for and each of its parents, innermost first);
    // TRUE uses the message up.
    virtual BOOL PreTranslateMessage(MSG* msg);

    // Dispatch: standard messages go to the handlers below, WM_USER + n
    // to OnUserMessage(n, ...). Everything unhandled reaches DefWindowProc.
    virtual LRESULT WindowProc(UINT nachricht, WPARAM w, LPARAM l);
    LRESULT DefWindowProc(UINT nachricht, WPARAM w, LPARAM l);

    HWND m_hWnd = nullptr;

protected:
    virtual int OnCreate(CREATESTRUCT* cs);
    virtual void OnDestroy();
    virtual void OnClose();  // default: DestroyWindow
    virtual void OnPaint();  // default: validates the window
    virtual BOOL OnEraseBkgnd(HDC dc);
    virtual BOOL OnCommand(WPARAM w, LPARAM l);  // FALSE: not handled
    virtual void OnMouseMove(UINT flags, POINT p);
    virtual void OnLButtonDown(UINT flags, POINT p);
    virtual void OnLButtonUp(UINT flags, POINT p);
    virtual void OnLButtonDblClk(UINT flags, POINT p);
    virtual void OnRButtonDown(UINT flags, POINT p);
    virtual void OnRButtonUp(UINT flags, POINT p);
    virtual void OnKeyDown(UINT taste, UINT wiederholung, UINT flags);
    virtual void OnKeyUp(UINT taste, UINT wiederholung, UINT flags);
    virtual void OnChar(UINT zeichen, UINT wiederholung, UINT flags);
    virtual void OnTimer(uintptr_t id);
    virtual void OnSetFocus(CWnd* alt);
    virtual void OnKillFocus(CWnd* neu);
    virtual LRESULT OnUserMessage(UINT n, WPARAM w, LPARAM l);  // WM_USER + n
    // Called last while the window is being destroyed; the handle is gone.
    virtual void PostNcDestroy();
};

// The application object: one global instance. The platform calls
// InitInstance once, then runs the message loop and calls OnIdle whenever
// the queue is empty, again and again while it answers TRUE.
class CWinApp {
public:
    CWinApp();
    virtual ~CWinApp();
    virtual BOOL InitInstance() { return TRUE; }
    virtual BOOL OnIdle(LONG zaehler);
    // Passes the message to the PreTranslateMessage of its window and of
    // each parent, innermost first; TRUE uses the message up.
    virtual BOOL PreTranslateMessage(MSG* msg);
    CWnd* m_pMainWnd = nullptr;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();

// Free message functions; a message to a destroyed window is dropped
// (SendMessage answers 0, PostMessage FALSE).
LRESULT SendMessage(HWND h, UINT nachricht, WPARAM w, LPARAM l);
BOOL PostMessage(HWND h, UINT nachricht, WPARAM w, LPARAM l);
constexpr UINT PM_NOREMOVE = 0;
constexpr UINT PM_REMOVE = 1;
// Looks at the queue (posted messages and waiting input) for a message of
// window h (null: any window) with a number between filter_von and
// filter_bis (both 0: any); PM_REMOVE takes it out.
BOOL PeekMessage(MSG* msg, HWND h, UINT filter_von, UINT filter_bis, UINT entfernen);
BOOL IsWindow(HWND h);
// The window tree: GW_CHILD gives the topmost child window of h, GW_HWNDNEXT
// the sibling below h; null when there is none (owned pop-ups are no children).
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_CHILD = 5;
HWND GetWindow(HWND h, UINT befehl);

// Z-order positions for SetWindowPos
inline HWND const HWND_TOP = reinterpret_cast<HWND>(0);
inline HWND const HWND_BOTTOM = reinterpret_cast<HWND>(1);
inline HWND const HWND_TOPMOST = reinterpret_cast<HWND>(-1);
inline HWND const HWND_NOTOPMOST = reinterpret_cast<HWND>(-2);
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOACTIVATE = 0x0010;

// Capture and focus
HWND SetCapture(HWND h);
BOOL ReleaseCapture();
HWND GetCapture();
HWND SetFocus(HWND h);
HWND GetFocus();
// Key state of the moment: the high bit set while the key is down. It is
// the state as of the input message taken last, as the program sees it.
constexpr UINT VK_LBUTTON = 0x01;
constexpr UINT VK_RBUTTON = 0x02;
int16_t GetKeyState(int taste);
BOOL GetCursorPos(POINT* p);

// Timers: WM_TIMER reaches the window when the queue is otherwise empty.
// The system the game was written for counted window timers in its clock
// tick of about 55 ms: a shorter period fires once a tick, never sooner.
constexpr UINT TIMER_KLEINSTE_PERIODE = 55;
uintptr_t SetTimer(HWND h, uintptr_t id, UINT ms, void* funktion);
BOOL KillTimer(HWND h, uintptr_t id);

// Accelerator tables. The program registers its resource tables once at
// start; LoadAccelerators gives a fresh table of that resource.
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;
struct ACCEL {
    BYTE fVirt = 0;
    WORD key = 0;
    WORD cmd = 0;
};
void registriere_tastenkuerzel(int ressource, const ACCEL* eintraege, int anzahl);
HACCEL LoadAccelerators(HINSTANCE modul, int ressource);  // null when none
HACCEL CreateAcceleratorTable(const ACCEL* eintraege, int anzahl);
BOOL DestroyAcceleratorTable(HACCEL t);
// A key message matching an entry becomes WM_COMMAND (command id, 1 in the
// high word) sent to h; answers TRUE then.
int TranslateAccelerator(HWND h, HACCEL t, MSG* msg);
HINSTANCE AfxGetResourceHandle();

// Cursors
constexpr int IDC_ARROW = 32512;
constexpr int IDC_WAIT = 32514;
constexpr int IDC_CROSS = 32515;
// The program registers its resource cursors (hot spot and a picture of
// 32 x 32 pixels: 0 transparent, 1 black, 2 white) under their ids.
void registriere_mauszeiger(int ressource, int hot_x, int hot_y, const uint8_t* pixel32x32);
HCURSOR LoadCursor(HINSTANCE modul, int ressource);  // modul null: standard cursors
HCURSOR SetCursor(HCURSOR c);
HCURSOR GetCursor();
// The pointer held in a screen rectangle (right and bottom exclusive) until
// freed with null: it is pulled inside at once, and no move or click reaches
// a point outside it. GetClipCursor answers the rectangle, or the whole
// screen while the pointer is free.
BOOL ClipCursor(const RECT* r);
BOOL GetClipCursor(RECT* r);
// True while a ClipCursor rectangle holds the pointer (a pop-up that keeps
// the mouse until it is answered).
bool maus_gehalten();
// False once the pointer has left the game picture (out of the window, or
// onto a bar beside the picture in a window of another shape); the position
// GetCursorPos answers is then the last one inside. The next move over the
// picture makes it true again.
bool maus_im_bild();
// Puts the pointer at a screen point (inside the held rectangle); the window
// under it gets a mouse move.
BOOL SetCursorPos(int x, int y);
int ShowCursor(BOOL zeigen);

// Screen metrics: the game size the platform offers.
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
int GetSystemMetrics(int index);

// Ends the process with the exit code. The game calls it from a handler;
// the platform unwinds to its message loop and returns the code from there.
struct ProzessEnde : std::exception {
    int code;
    explicit ProzessEnde(int c) : code(c) {}
};
[[noreturn]] void ExitProcess(UINT code);
