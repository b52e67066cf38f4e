// Test helpers for the window and message tests: a window that writes what
// reaches it into a log, an application object with hooks, and a fixture
// that sets up the backend and clears the platform afterwards.
#pragma once
#include "platform/backend.h"
#include "platform/fenster.h"
#include "platform/headless/headless.h"
#include "platform/treiber.h"
#include "test_backend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// Collects window events as text lines in one static list, so a test can compare the exact order
// across several windows. The handlers of TEST_FENSTER append a line that starts with the window's
// name, then run a hook if the test set one. A test usually makes its windows, clears the list,
// posts messages or feeds input, runs nachrichten() and compares the list. The fixture empties it
// before and after each test, since it would otherwise outlive them.
inline std::vector<std::string>& protokoll() {
    static std::vector<std::string> p;
    return p;
}

inline void schreibe(const std::string& s) {
    protokoll().push_back(s);
}

// A window that logs "<name> <message> <details>" for every message it gets
// and lets a test hook into any of them.
class TEST_FENSTER : public CWnd {
public:
    explicit TEST_FENSTER(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    BOOL erzeuge(DWORD stil, int x, int y, int b, int h, CWnd* eltern, DWORD ex = 0) {
        // The name doubles as the window title, which OnCreate logs back: a window "f" gives "f
        // create f".
        return CreateEx(ex, nullptr, name_.c_str(), stil, x, y, b, h, eltern ? eltern->m_hWnd : nullptr);
    }

    // An empty hook leaves the default behaviour. Handlers log before calling their hook, so lines
    // the hook causes come later; bei_vorab alone runs without a log line.
    std::function<int()> bei_create;
    std::function<void()> bei_paint;
    std::function<void()> bei_destroy;
    std::function<void()> bei_close;
    std::function<LRESULT(UINT, WPARAM, LPARAM)> bei_user;
    std::function<BOOL(MSG*)> bei_vorab;
    std::function<void(UINT, POINT)> bei_knopf;
    // Set this only for objects made with new that nobody else deletes.
    bool nach_ende_loeschen = false;  // delete itself in PostNcDestroy

    BOOL PreTranslateMessage(MSG* m) override {
        if (bei_vorab)
            return bei_vorab(m);
        return FALSE;
    }

protected:
    int OnCreate(CREATESTRUCT* cs) override {
        schreibe(name_ + " create " + (cs && cs->lpszName ? cs->lpszName : ""));
        // A hook returning -1 makes the creation fail; "destroy" and "ncdestroy" then follow in
        // the log.
        return bei_create ? bei_create() : 0;
    }
    void OnDestroy() override {
        schreibe(name_ + " destroy");
        if (bei_destroy)
            bei_destroy();
    }
    void OnClose() override {
        schreibe(name_ + " close");
        // The hook replaces the base handling, so it must destroy the window itself if that is
        // wanted.
        if (bei_close)
            bei_close();
        else
            CWnd::OnClose();
    }
    void OnPaint() override {
        RECT r{};
        // Read the region before the hook or ValidateRect runs, because validating empties it.
        fenster_ungueltiger_bereich(m_hWnd, &r);
        schreibe(name_ + " paint " + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                 std::to_string(r.right) + "," + std::to_string(r.bottom));
        if (bei_paint)
            bei_paint();
        else
            ValidateRect(nullptr);
    }
    BOOL OnCommand(WPARAM w, LPARAM) override {
        schreibe(name_ + " command " + std::to_string(LOWORD(w)) + " " + std::to_string(HIWORD(w)));
        return TRUE;
    }
    // Points are in client coordinates: a press at 11,21 on a bordered window placed at 10,20 logs
    // "ldown 0,0".
    void maus(const char* was, UINT flags, POINT p) {
        schreibe(name_ + " " + was + " " + std::to_string(p.x) + "," + std::to_string(p.y) + " " +
                 std::to_string(flags));
    }
    void OnMouseMove(UINT f, POINT p) override { maus("move", f, p); }
    void OnLButtonDown(UINT f, POINT p) override {
        maus("ldown", f, p);
        if (bei_knopf)
            bei_knopf(WM_LBUTTONDOWN, p);
    }
    void OnLButtonUp(UINT f, POINT p) override {
        maus("lup", f, p);
        if (bei_knopf)
            bei_knopf(WM_LBUTTONUP, p);
    }
    void OnRButtonDown(UINT f, POINT p) override { maus("rdown", f, p); }
    void OnRButtonUp(UINT f, POINT p) override { maus("rup", f, p); }
    void OnKeyDown(UINT t, UINT, UINT) override { schreibe(name_ + " keydown " + std::to_string(t)); }
    void OnKeyUp(UINT t, UINT, UINT) override { schreibe(name_ + " keyup " + std::to_string(t)); }
    void OnChar(UINT c, UINT, UINT) override { schreibe(name_ + " char " + std::to_string(c)); }
    void OnTimer(uintptr_t id) override { schreibe(name_ + " timer " + std::to_string(id)); }
    LRESULT OnUserMessage(UINT n, WPARAM w, LPARAM l) override {
        // The number counts from WM_USER: posting WM_USER + 3 logs "user 3 0". The LPARAM reaches
        // only the hook.
        schreibe(name_ + " user " + std::to_string(n) + " " + std::to_string(w));
        return bei_user ? bei_user(n, w, l) : 0;
    }
    void PostNcDestroy() override {
        // Log first: after the delete, name_ and every other member are gone.
        schreibe(name_ + " ncdestroy");
        if (nach_ende_loeschen)
            delete this;
    }

private:
    std::string name_;
};

class TEST_APP : public CWinApp {
public:
    std::function<BOOL()> bei_start;
    std::function<BOOL(LONG)> bei_idle;
    std::vector<LONG> idle_zaehler;
    BOOL InitInstance() override { return bei_start ? bei_start() : TRUE; }
    BOOL OnIdle(LONG n) override {
        idle_zaehler.push_back(n);
        return bei_idle ? bei_idle(n) : TRUE;
    }
};

class PLATTFORM_TEST : public testing::Test {
protected:
    void SetUp() override {
        protokoll().clear();
        backend_ = erzeuge_test_backend(640, 480);
        ASSERT_NE(backend_, nullptr);
        setze_backend(backend_.get(), 640, 480);
    }
    void TearDown() override {
        // The platform is reset while the backend still exists, and the raw pointer is withdrawn
        // before its owner frees it.
        plattform_zuruecksetzen();
        setze_backend(nullptr, 640, 480);
        backend_.reset();
        protokoll().clear();
    }
    // Lets time pass: the virtual clock headless, real time on SDL2.
    void vergehe(DWORD ms) {
        if (auto* h = dynamic_cast<HEADLESS_BACKEND*>(backend_.get()))
            h->stelle_uhr_vor(ms);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(ms + 2));
    }
    // One call paints a window once even if its paint handler invalidates it again; the next paint
    // needs another call.
    bool nachrichten() {
        int code = 0;
        return anwendung_nachrichten(app_, &code);
    }
    // Only builds the event, in screen coordinates; pass it to verarbeite_eingabe to deliver it.
    static EINGABE maus(EINGABE::Art art, int x, int y, int knopf = 0, bool umschalt = false) {
        EINGABE e;
        e.art = art;
        e.x = x;
        e.y = y;
        e.knopf = knopf;
        e.umschalt = umschalt;
        return e;
    }
    // Log entries that start with the given prefix.
    static std::vector<std::string> eintraege(const std::string& vorsatz) {
        std::vector<std::string> r;
        for (const auto& s : protokoll())
            if (s.compare(0, vorsatz.size(), vorsatz) == 0)
                r.push_back(s);
        return r;
    }

    std::unique_ptr<BACKEND> backend_;
    TEST_APP app_;
};

using Liste = std::vector<std::string>;
