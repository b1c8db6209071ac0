// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The memory game's pictures missing or broken in the data folder: one
// message names what is missing and where, and the pictures are never read
// by guessing their format.

#include "PictureDrawing.h"
#include "ScriptedPlatform.h"
#include "Shared.h"
#include "Ui.h"
#include "mathememory.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>

namespace {

const QStringList alleBilder{QStringLiteral("karte.bmp"), QStringLiteral("karte_ge.bmp"), QStringLiteral("karte_le.bmp"),
                             QStringLiteral("cowboy.bmp"), QStringLiteral("cowboy2.bmp")};

// Everything the program logs while it lives.
QStringList meldungen;
void sammle(QtMsgType, const QMessageLogContext&, const QString& text)
{
    meldungen << text;
}

// A data folder of its own with the game's pictures but those left out;
// broken ones hold a PNG picture under their BMP name.
struct Ordner {
    ScriptedPlatform platform;
    QTemporaryDir daten;
    QTemporaryDir nutzer;
    Shared shared{platform, daten.path(), nutzer.path()};

    Ordner(const QStringList& fehlen, const QStringList& kaputt = {})
    {
        shared.soundKarteDa = -1;
        installFontSubstitutes();
        useClassicStyle();
        for (const QString& b : alleBilder) {
            const QString ziel = QDir(daten.path()).filePath(b);
            if (kaputt.contains(b)) {
                QImage png(8, 8, QImage::Format_RGB32);
                png.fill(Qt::red);
                QVERIFY(png.save(ziel, "PNG"));
            } else if (!fehlen.contains(b)) {
                QVERIFY(QFile::copy(QDir(QStringLiteral(TUMAL_DATA_DIR)).filePath(b), ziel));
            }
        }
    }
};

} // namespace

class tst_memorybilder : public QObject {
    Q_OBJECT

private slots:
    void alleBilderDa()
    {
        Ordner o({});
        mathememory w(o.shared);
        QCoreApplication::processEvents();
        QVERIFY(o.platform.messages.empty());
    }

    void fehlendeBilder_data()
    {
        QTest::addColumn<QStringList>("fehlen");
        QTest::addColumn<QStringList>("kaputt");
        QTest::addColumn<QString>("text");
        QTest::newRow("the cards")
            << QStringList{QStringLiteral("karte.bmp"), QStringLiteral("karte_ge.bmp"), QStringLiteral("karte_le.bmp")}
            << QStringList{}
            << QStringLiteral("Im Ordner „%1“ fehlen Bilder des Memory-Spiels: karte.bmp, karte_ge.bmp, karte_le.bmp.");
        QTest::newRow("the second host picture") << QStringList{QStringLiteral("cowboy2.bmp")} << QStringList{}
                                                 << QStringLiteral("Im Ordner „%1“ fehlen Bilder des Memory-Spiels: cowboy2.bmp.");
        QTest::newRow("everything") << alleBilder << QStringList{}
                                    << QStringLiteral("Im Ordner „%1“ fehlen Bilder des Memory-Spiels: karte.bmp, "
                                                      "karte_ge.bmp, karte_le.bmp, cowboy.bmp, cowboy2.bmp.");
        QTest::newRow("a PNG under the card's name") << QStringList{} << QStringList{QStringLiteral("karte.bmp")}
                                                     << QStringLiteral("Im Ordner „%1“ lassen sich Bilder des "
                                                                       "Memory-Spiels nicht lesen: karte.bmp.");
    }
    // One message, whatever is missing, and nothing in the log: the reader
    // never falls back to guessing the format from the file's content.
    void fehlendeBilder()
    {
        QFETCH(QStringList, fehlen);
        QFETCH(QStringList, kaputt);
        QFETCH(QString, text);
        Ordner o(fehlen, kaputt);
        meldungen.clear();
        const QtMessageHandler vorher = qInstallMessageHandler(sammle);
        {
            mathememory w(o.shared);
            QVERIFY(o.platform.messages.empty());   // not before the window is up
            QCoreApplication::processEvents();
            qInstallMessageHandler(vorher);
            QCOMPARE(o.platform.messages.size(), size_t(1));
            const ScriptedPlatform::MessageCall& m = o.platform.messages[0];
            QVERIFY2(m.text.startsWith(text.arg(QDir::toNativeSeparators(o.daten.path()))), qPrintable(m.text));
            QCOMPARE(m.title, QStringLiteral("Achtung!"));
            QCOMPARE(m.buttons, MsgButtons::Ok);
        }
        QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join(u'\n')));
    }

    // The reader takes the format it is told, or nothing.
    void keinRatenDesFormats()
    {
        QTemporaryDir d;
        const QString pfad = d.filePath(QStringLiteral("karte.bmp"));
        QImage png(8, 8, QImage::Format_RGB32);
        png.fill(Qt::blue);
        QVERIFY(png.save(pfad, "PNG"));
        QVERIFY(PictureDrawing::readImage(pfad, "bmp").isNull());
        QVERIFY(!PictureDrawing::readImage(pfad, "png").isNull());
        QVERIFY(PictureDrawing::readImage(d.filePath(QStringLiteral("fehlt.bmp")), "bmp").isNull());
    }
};

QTEST_MAIN(tst_memorybilder)
#include "tst_memorybilder.moc"
