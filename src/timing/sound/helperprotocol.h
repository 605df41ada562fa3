// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "timing/soundplayer.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The lines the program and its sound helper process exchange over their
// socket, one message a line. Names travel as base64 of UTF-8, so no file
// name can break a line or a field.
namespace helperprotocol {

// Program to helper: sound a signal.
struct Play {
    quint64 id = 0;
    SignalKind kind = SignalKind::End;
    QString fileName;
};

// Helper to program: the helper is up and has asked for the default device.
struct Ready {
    bool outputWorks = false;
};

// Helper to program: what became of the newest request it saw.
struct Done {
    quint64 id = 0;
    bool outputWorks = false;
    bool fileUnusable = false; // a non-empty name that could not be used
};

QByteArray encode(const Play &play);
QByteArray encode(const Ready &ready);
QByteArray encode(const Done &done);

// Each takes one line without its newline; nothing for any other line.
std::optional<Play> parsePlay(const QByteArray &line);
std::optional<Ready> parseReady(const QByteArray &line);
std::optional<Done> parseDone(const QByteArray &line);

} // namespace helperprotocol
