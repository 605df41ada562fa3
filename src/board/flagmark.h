// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

class QPainter;

// A small national flag, drawn from a table that ships with the program:
// the flags of stripes and the one of a disc that karate draws meet most.
// Other countries show their code alone, beside the name.
struct FlagPattern {
    enum class Kind { Horizontal, Vertical, Disc };
    Kind kind = Kind::Horizontal;
    QList<QColor> colours; // stripes from top or left; Disc: field, disc
};

namespace flags {
// By IOC, ISO 3166 alpha-3 or alpha-2 code, in capitals.
std::optional<FlagPattern> pattern(const QString &code);
// A club or country field that is a country code the table knows.
bool known(const QString &club);
// Every code the table knows.
QStringList codes();
// The flag drawn into `area`, with a thin grey edge.
void paint(QPainter &painter, const QRectF &area, const FlagPattern &pattern);
} // namespace flags

class FlagMark : public QWidget {
    Q_OBJECT
public:
    explicit FlagMark(QWidget *parent = nullptr);
    // Hides the mark for a code the table does not know.
    void setCode(const QString &code);
    QString code() const { return code_; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString code_;
    std::optional<FlagPattern> pattern_;
};
