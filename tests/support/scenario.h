// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/vurodo.h"
#include "board/kubord.h"
#include "fakes.h"
#include "widgets/controls.h"
#include "widgets/mybutton.h"

#include <QColor>
#include <QStringList>
#include <QTest>
#include <QTimer>

// A match driven step by step: points, penalties, Senshu, time-up and the
// blink ticks, run from a short script so that table rows read like the
// operator's actions. Timers are never left to run; ticks are given by hand.
//
//   aka=3 ao=5    set a score on both windows
//   aka+3 ao-1    click a point or correction button
//   gap=6 gap=    set the winning point gap (empty text allowed)
//   box:7         click penalty box Check7 (toggles it)
//   senshu:aka    click Aka's (Check20) or Ao's (Check19) Senshu box
//   timeup        the clock's end point: stop, winner, end signal
//   tick          one tick of each blink timer that is enabled
class Scenario {
public:
    Scenario() : w(fixture.create()) {}
    // A window with its journal, undo and the menu "Match".
    struct WithJournal {};
    explicit Scenario(WithJournal) : w(fixture.createWithJournal()) {}

    WindowFixture fixture;
    Vurodo &w;

    static inline const QColor white{0xFF, 0xFF, 0xFF};
    static inline const QColor akaRed{0xC0, 0x00, 0x00};
    static inline const QColor aoBlue{0x00, 0x00, 0xC0};

    void run(const QString &script)
    {
        const QStringList steps = script.split(u' ', Qt::SkipEmptyParts);
        for (const QString &s : steps)
            step(s);
    }

    void setScore(bool aka, int points)
    {
        setMatch(w, [&](MatchState &s) { s.side(aka ? Side::Aka : Side::Ao).score = points; });
    }

    void tickBlink()
    {
        if (w.Timer3->isActive())
            w.session().Timer3_Timer();
        if (w.Timer4->isActive())
            w.session().Timer4_Timer();
    }

    bool akaBlinks() const { return w.Timer3->isActive(); }
    bool aoBlinks() const { return w.Timer4->isActive(); }
    int endSignals() const { return fixture.sound.count(SignalKind::End); }
    int warnings() const { return fixture.sound.count(SignalKind::Warning); }

    // Digits of one side's score on both windows.
    QColor controlDigits(bool aka) const { return (aka ? w.scr : w.scb)->foreColor(); }
    QColor boardDigits(bool aka) { return (aka ? w.kb().scr : w.kb().scb)->foreColor(); }

private:
    void step(const QString &s)
    {
        if (s == u"tick") {
            tickBlink();
        } else if (s == u"timeup") {
            w.session().stoppen();
            w.session().scoreknipper();
            w.session().eindgeluid();
        } else if (s.startsWith(u"gap=")) {
            w.kumscore->setText(s.mid(4));
        } else if (s.startsWith(u"box:")) {
            w.Check[s.mid(4).toInt()]->click();
        } else if (s == u"senshu:aka") {
            w.Check[20]->click();
        } else if (s == u"senshu:ao") {
            w.Check[19]->click();
        } else if (s.startsWith(u"aka=") || s.startsWith(u"ao=")) {
            setScore(s.startsWith(u"aka"), s.section(u'=', 1).toInt());
        } else if (s.startsWith(u"aka") || s.startsWith(u"ao")) {
            const bool aka = s.startsWith(u"aka");
            const QString change = s.mid(aka ? 3 : 2);
            MyButton *b = nullptr;
            if (change == u"+3")
                b = aka ? w.Command6 : w.SanbonB;
            else if (change == u"+2")
                b = aka ? w.Command8 : w.NihonB;
            else if (change == u"+1")
                b = aka ? w.Command7 : w.IpponB;
            else if (change == u"-1")
                b = aka ? w.Command10 : w.Command9;
            QVERIFY2(b, qPrintable(QStringLiteral("unknown step ") + s));
            b->click();
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + s));
        }
    }
};
