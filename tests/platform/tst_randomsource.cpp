// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The real platform's random fractions: uniform in [0, 1), and a fresh
// sequence after every randomize(), also when two calls fall within one
// tick of the clock.
#include "QtPlatform.h"

#include <QTest>

#include <array>
#include <cmath>

class tst_randomsource : public QObject {
    Q_OBJECT
private slots:
    void fractionsAreUniform_data();
    void fractionsAreUniform();
    void randomizeTwiceInOneTickStillDiffers();
};

void tst_randomsource::fractionsAreUniform_data()
{
    QTest::addColumn<bool>("randomizeBeforeEach");
    QTest::newRow("plain draws") << false;
    QTest::newRow("randomize before every draw") << true;
}

// 100000 draws into 20 bins: chi-square below 70 (19 degrees of freedom,
// exceeded by chance less than once in ten million runs, so that the suite
// never fails by chance; a skewed source gives hundreds).
void tst_randomsource::fractionsAreUniform()
{
    QFETCH(bool, randomizeBeforeEach);
    QtPlatform platform;
    constexpr int kDraws = 100000;
    std::array<int, 20> bins{};
    double sum = 0;
    for (int i = 0; i < kDraws; ++i) {
        if (randomizeBeforeEach)
            platform.randomize();
        const double r = platform.random();
        QVERIFY(r >= 0.0 && r < 1.0);
        ++bins[std::size_t(r * bins.size())];
        sum += r;
    }
    const double expected = double(kDraws) / bins.size();
    double chi2 = 0;
    for (int n : bins)
        chi2 += (n - expected) * (n - expected) / expected;
    QVERIFY2(chi2 < 70, qPrintable(QStringLiteral("chi-square %1").arg(chi2)));
    QVERIFY(std::abs(sum / kDraws - 0.5) < 0.01);
}

void tst_randomsource::randomizeTwiceInOneTickStillDiffers()
{
    QtPlatform platform;
    platform.randomize();
    const double a1 = platform.random(), a2 = platform.random();
    platform.randomize();   // well within the same millisecond
    const double b1 = platform.random(), b2 = platform.random();
    QVERIFY(a1 != b1 || a2 != b2);

    QtPlatform other;   // two programs started at once
    other.randomize();
    QVERIFY(other.random() != a1);
}

QTEST_GUILESS_MAIN(tst_randomsource)
#include "tst_randomsource.moc"
