// The rename pop-ups: one line of name entry for a terminal or a town, and
// OK, which always stores the text.
#pragma once
#include "panel/popup_rahmen.h"

#include <cstdint>
#include <string>

class NAME_FENSTER : public POPUP_RAHMEN {
public:
    // Builds the pop-up for the object at `index`; false when it names none.
    bool erzeuge(CWnd* eltern, int32_t index);
    int32_t index = 0;
    NAMENSEINGABE name;

protected:
    NAME_FENSTER(int32_t bild, UINT antwort) : bild_nummer_(bild), antwort_(antwort) {}
    // The object's name (font code); false when the index names none.
    virtual bool hole_name(std::string& text) const = 0;
    virtual void setze_name(const std::string& text) = 0;
    BOOL OnCommand(WPARAM w, LPARAM l) override;
    void OnChar(UINT zeichen, UINT wiederholung, UINT flags) override;
    void zeichne_zusaetze(HDC dc) override;

private:
    int32_t bild_nummer_;
    UINT antwort_;
};

class TERMINAL_NAME_FENSTER : public NAME_FENSTER {
public:
    TERMINAL_NAME_FENSTER();

protected:
    bool hole_name(std::string& text) const override;
    void setze_name(const std::string& text) override;
};

class STADT_NAME_FENSTER : public NAME_FENSTER {
public:
    STADT_NAME_FENSTER();

protected:
    bool hole_name(std::string& text) const override;
    void setze_name(const std::string& text) override;
};
