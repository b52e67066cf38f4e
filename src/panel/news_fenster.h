// The news pop-ups: a new product, vehicle model or industry, and the start
// and end of a random economic event. The picture is the message; the
// economy news adds the month the event ends. A news that comes while
// another pop-up or a screen is in front waits hidden until the panel shows it.
#pragma once
#include "panel/popup_rahmen.h"

#include <cstdint>
#include <string>

class NEWS_FENSTER : public POPUP_RAHMEN {
public:
    bool erzeuge(CWnd* eltern, int32_t nummer);
    int32_t news_nummer = 0;

protected:
    NEWS_FENSTER(const char* art, int32_t bild_versatz, int32_t ok_y, UINT antwort)
        : art_(art), bild_versatz_(bild_versatz), ok_y_(ok_y), antwort_(antwort) {}
    BOOL OnCommand(WPARAM w, LPARAM l) override;

private:
    const char* art_;
    int32_t bild_versatz_;  // the picture's number is the news number plus this
    int32_t ok_y_;
    UINT antwort_;
};

class PRODUKTNEWS_FENSTER : public NEWS_FENSTER {
public:
    PRODUKTNEWS_FENSTER();
};

class FAHRZEUGNEWS_FENSTER : public NEWS_FENSTER {
public:
    FAHRZEUGNEWS_FENSTER();
};

class GEBAEUDENEWS_FENSTER : public NEWS_FENSTER {
public:
    GEBAEUDENEWS_FENSTER();
};

class WIRTSCHAFTSNEWS_FENSTER : public NEWS_FENSTER {
public:
    WIRTSCHAFTSNEWS_FENSTER();
    // The date line: the last month of the running event, or the current
    // month and year when none runs.
    static std::string datumszeile(int32_t news_nummer);

protected:
    void zeichne_zusaetze(HDC dc) override;
};

// The board: the board's votes for and against the player as two bars.
class VORSTAND_FENSTER : public POPUP_RAHMEN {
public:
    bool erzeuge(CWnd* eltern, int32_t nummer);
    // Draws the chart for the score v (clamped to 0..100) on a fresh copy
    // of the background.
    void zeichne_diagramm(int32_t v);
    int32_t nummer = 0;
    PUFFER_BILD& diagramm = arbeitsbild;

protected:
    BOOL OnCommand(WPARAM w, LPARAM l) override;
    void OnPaint() override;
};

// The rival news: nothing in the game reports one, so its open shows nothing.
class GEGNERNEWS_FENSTER : public POPUP_RAHMEN {
public:
};
