// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A plain HTTP and WebSocket client for the live view's tests: raw bytes in,
// the answer out, so that a test can send what no well-behaved client would.

#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTest>

struct HttpAnswer {
    QByteArray statusLine; // empty when the server closed without answering
    QByteArray headers;
    QByteArray body;
    int status() const
    {
        const QList<QByteArray> parts = statusLine.split(' ');
        return parts.size() > 1 ? parts[1].toInt() : 0;
    }
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
};

// Sends the bytes and reads one answer (until its body is complete, or the
// server closes, or the time is up). The server runs on its own thread, so
// waiting here blocks nothing of it.
inline HttpAnswer exchange(quint16 port, const QByteArray &request, int timeoutMs = 5000)
{
    HttpAnswer a;
    QTcpSocket s;
    s.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!s.waitForConnected(timeoutMs))
        return a;
    s.write(request);
    s.waitForBytesWritten(timeoutMs);
    QByteArray in;
    QElapsedTimer t;
    t.start();
    qsizetype headEnd = -1;
    qint64 length = -1;
    while (!t.hasExpired(timeoutMs)) {
        if (!s.waitForReadyRead(50) && s.state() != QAbstractSocket::ConnectedState && !s.bytesAvailable())
            break;
        in += s.readAll();
        if (headEnd < 0 && (headEnd = in.indexOf("\r\n\r\n")) >= 0) {
            for (const QByteArray &line : in.left(headEnd).split('\n')) {
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toLongLong();
            }
        }
        if (headEnd >= 0 && length >= 0 && in.size() >= headEnd + 4 + length)
            break;
    }
    if (headEnd < 0)
        return a;
    const qsizetype firstEnd = in.indexOf("\r\n");
    a.statusLine = in.left(firstEnd);
    a.headers = in.mid(firstEnd + 2, headEnd - firstEnd - 2);
    a.body = in.mid(headEnd + 4, length >= 0 ? length : -1);
    return a;
}

inline HttpAnswer get(quint16 port, const QByteArray &path, const QByteArray &extraHeaders = {})
{
    return exchange(port, "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) +
                              "\r\n" + extraHeaders + "Connection: close\r\n\r\n");
}
