// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

// Records what the test audio server's null sink "tumal" plays, from its
// monitor with parec, as 16-bit mono samples at 44100 Hz (the rate of the
// program's wave files, so that a file's samples can be found in the
// recording as they are). Knows which sample was played at which moment of
// its clock, to within the recorder's latency.

#include <QElapsedTimer>
#include <QProcess>
#include <QtEndian>

#include <cstdint>
#include <limits>
#include <vector>

class SinkRecorder {
public:
    static constexpr int kRate = 44100;

    ~SinkRecorder()
    {
        m_rec.kill();
        m_rec.waitForFinished(1000);
    }

    // server: where to record from; empty for the environment's PULSE_SERVER.
    bool start(const QString& server = QString())
    {
        if (!server.isEmpty()) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("PULSE_SERVER"), server);
            m_rec.setProcessEnvironment(env);
        }
        m_rec.start(QStringLiteral("parec"),
                    {QStringLiteral("-d"), QStringLiteral("tumal.monitor"), QStringLiteral("--raw"),
                     QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                     QStringLiteral("--rate=%1").arg(kRate), QStringLiteral("--latency-msec=10")});
        m_clock.start();
        if (!m_rec.waitForStarted(3000))
            return false;
        // connected once the first samples arrive
        for (int i = 0; i < 300 && m_samples.empty(); ++i)
            poll(10);
        return !m_samples.empty();
    }

    // Takes what has arrived, waiting up to ms for more.
    void poll(int ms = 0)
    {
        if (ms > 0)
            m_rec.waitForReadyRead(ms);
        m_pending += m_rec.readAllStandardOutput();
        const qsizetype whole = m_pending.size() & ~qsizetype(1);
        for (qsizetype i = 0; i < whole; i += 2)
            m_samples.push_back(qFromLittleEndian<qint16>(m_pending.constData() + i));
        m_pending.remove(0, whole);
        // The earliest delivery seen tells best when sample 0 was played.
        if (!m_samples.empty())
            m_originMs = std::min(m_originMs, nowMs() - double(m_samples.size()) * 1000.0 / kRate);
    }

    // Keeps recording for ms.
    void record(int ms)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms)
            poll(qMax<qint64>(1, qMin<qint64>(10, ms - t.elapsed())));
    }

    double nowMs() const { return double(m_clock.nsecsElapsed()) / 1e6; }
    // The recording's sample index that was played at the moment ms.
    qint64 sampleAt(double ms) const { return qint64((ms - m_originMs) * kRate / 1000.0); }
    const std::vector<int16_t>& samples() const { return m_samples; }

private:
    QProcess m_rec;
    QElapsedTimer m_clock;
    QByteArray m_pending;
    std::vector<int16_t> m_samples;
    double m_originMs = std::numeric_limits<double>::max();
};
