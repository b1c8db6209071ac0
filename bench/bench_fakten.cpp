// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The 1x1 fact store and map: the time to record one answer (the lock, the
// check of the file's end and the append), to open and draw one child's map
// (read, Leitner box, both grids painted) and to open a class of 30 maps.
//
//   build/bench/bench_fakten [answers per child]   (default 2000)
//   build/bench/bench_fakten [n] --klasse DIR      the class folder in DIR (a share's
//                                                   mount) instead of a temporary one
//   build/bench/bench_fakten --pdf FILE              prints that child's map into a PDF
//   build/bench/bench_fakten --seite MS              shows the teacher's page of 30 children
//   build/bench/bench_fakten --uebersicht MS         shows the class overview on its 1x1 tab
//   build/bench/bench_fakten --zeige MS             shows a child's map and the
//                                                   calculator for MS milliseconds
//                                                   (for a screenshot under Xvfb)
#include "Folders.h"
#include "BenchPlatform.h"
#include "PrintService.h"
#include "Einmaleinskarte.h"
#include "FaktenKartenDruck.h"
#include "FaktenKarte.h"
#include "FaktenKasten.h"
#include "FaktenSpeicher.h"
#include "KlassenKarte.h"
#include "KlassenKartenSeite.h"
#include "Klassenuebersicht.h"
#include "Navigator.h"
#include "Shared.h"
#include "Ui.h"
#include "WindowRegistry.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QPdfWriter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

// Fills fact stores with made-up practice histories, then shows or prints one view of them or
// times the work on them. main sets up the shared state and a class folder; its first argument can
// pick a view, otherwise it times single answers, one child's map and a whole class in turn. The
// map and class rounds read what schreibeVerlauf wrote before them, so the writing comes first.
// Answers are dated from this fixed day and the clock stands still 21 days later, so their age
// does not depend on the day of the run.
const QDateTime anfang(QDate(2026, 11, 2), QTime(8, 0), Qt::UTC);

// The benchmark's own day, three weeks after the first answers.
class FaktenPlatform : public BenchPlatform {
public:
    // Null until main sets it, and it does not move on by itself: whoever asks for now() gets the
    // same moment during the whole run.
    QDateTime clock;
    QDateTime now() override { return clock; }
};

// Takes a copy, so sorting leaves the caller's order alone. With an even count it gives the upper
// of the two middle values, for 10 times the sixth smallest. The vector must not be empty.
double medianMs(std::vector<double> t)
{
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// A child's weeks of practice: the rows 1, 2, 5 and 10 mastered, 3 and 4
// half learnt, some divisions started, the rest new; then n answers more at random.
// Written as the store writes it, in one go (the first answer through the store).
void schreibeVerlauf(FaktenSpeicher& speicher, const QString& name, int n, unsigned saat)
{
    using A = EinmaleinsFakt::Art;
    QByteArray zeilen;
    bool erste = true;
    // Only the very first answer, 1 x 1 on day 0, takes the store's own path; the others are
    // gathered as lines and written at the end, which spares a lock and an append for each.
    const auto merke = [&](A art, int a, int b, FaktAusgang aus, int tag, int minute) {
        const FaktAntwort antwort{anfang.addDays(tag).addSecs(60 * minute), EinmaleinsFakt{art, qint8(a), qint8(b)},
                                  aus, QStringLiteral("rechner2")};
        if (erste)
            speicher.merke(name, antwort);
        else
            zeilen += FaktenSpeicher::zeile(antwort);
        erste = false;
    };
    // Counts through all the fixed answers, 325 of them, so that each gets a minute of its own; %
    // 600 would keep a longer list between 8:00 and 17:59 of its day. The lines are not in time
    // order: each fact runs through its days before the next one starts again.
    int minute = 0;
    for (int a = 1; a <= 10; ++a)
        for (int b = 1; b <= 10; ++b) {
            // The days 0, 1, 4 and 11 put growing gaps of 1, 3 and 7 days between the right
            // answers.
            const bool leicht = a == 1 || a == 2 || a == 5 || a == 10;
            if (leicht)
                for (int tag : {0, 1, 4, 11})
                    merke(A::Mal, a, b, FaktAusgang::Sofort, tag, ++minute % 600);
            else if (a == 3 || a == 4) {
                merke(A::Mal, a, b, FaktAusgang::Sofort, 2, ++minute % 600);
                // The second answer is wrong where b is 3, 6 or 9 and right for the other seven,
                // so these rows end up mixed.
                merke(A::Mal, a, b, (b % 3) ? FaktAusgang::Sofort : FaktAusgang::Falsch, 5, ++minute % 600);
            } else if (a == 7 && b <= 5) {
                merke(A::Mal, a, b, FaktAusgang::Falsch, 6, ++minute % 600);
            }
            // Stands outside the chain above, so a row without any multiplication answers, such as
            // 6, gets its divisions too: 30 facts with 4 answers each.
            if (b == 2 || b == 5 || b == 10)
                for (int tag : {3, 4, 8, 16})
                    merke(A::Geteilt, a, b, FaktAusgang::Sofort, tag, ++minute % 600);
        }
    // The seed fixes the sequence, so a child gets the same answers in every run with the same
    // standard library; how the distributions use the generator is left to the library.
    std::mt19937 zufall(saat);
    std::uniform_int_distribution<int> faktWahl(0, 199), ausWahl(0, 3);
    for (int i = 0; i < n; ++i) {
        const EinmaleinsFakt f = EinmaleinsFakt::ausIndex(faktWahl(zufall));
        // Of the four equally likely values 0 is wrong, 1 is with help, and 2 and 3 are both right
        // at once: a quarter, a quarter and a half.
        const int w = ausWahl(zufall);
        zeilen += FaktenSpeicher::zeile({anfang.addDays(17).addSecs(i), f,
                                         w == 0   ? FaktAusgang::Falsch
                                             : w == 1 ? FaktAusgang::MitHilfe
                                                      : FaktAusgang::Sofort,
                                         QStringLiteral("rechner2")});
    }
    // The same lines go into the child's file in the user's folder and into the one in the class
    // folder, which has a naming rule of its own.
    for (const QString& datei : {QDir(speicher.eigenerOrdner()).filePath(FaktenSpeicher::dateiName(name)),
                                 QDir(speicher.klassenOrdner()).filePath(speicher.klassenDateiName(name))}) {
        // (not QIODevice::Append: smbnetfs answers O_APPEND with an I/O error)
        QFile f(datei);
        // ReadWrite does not truncate, so the first answer, written through the store, stays in
        // front of these lines.
        if (f.open(QIODevice::ReadWrite) && f.seek(f.size()))
            f.write(zeilen);
    }
}

int zeige(Shared& shared, int ms)
{
    schreibeVerlauf(shared.fakten(), QStringLiteral("Mia"), 0, 1);
    // Name and kind of task are set before the switch, so the calculator finds them when it opens.
    shared.spielerName = QStringLiteral("Mia");
    shared.aufgabenTyp = QStringLiteral("1x1AllesGemischt");
    Navigator& navigator = shared.navigator();
    registerWindows(navigator);
    navigator.switchTo(QStringLiteral("rechner2"));
    navigator.processPending();
    QWidget* rechner = navigator.current();
    auto* karte = new Einmaleinskarte(shared, QStringLiteral("Mia"));
    // With ms at 3000 the map opens over the calculator after 1.5 seconds and the program ends
    // after 3. The lambda holds references to this function's locals, which stay alive because
    // exec runs inside it.
    QTimer::singleShot(ms / 2, [&] {
        navigator.openOver(rechner, karte);
        karte->move(rechner->x() + 40, rechner->y() + 40);
    });
    QTimer::singleShot(ms, qApp, [] { QCoreApplication::exit(0); });   // quit() would ask the calculator to close
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    installFontSubstitutes();
    useClassicStyle();
    QTemporaryDir ordner;
    FaktenPlatform platform;
    Shared shared(platform, QStringLiteral(TUMAL_DATA_DIR), ordner.path());
    const QStringList args = app.arguments();
    const qsizetype k = args.indexOf(QStringLiteral("--klasse"));
    // The X's are replaced by a unique ending, so even in a given DIR the run works in a new
    // folder, which QTemporaryDir removes at the end.
    QTemporaryDir klassenOrdner(k > 0 && k + 1 < args.size() ? args[k + 1] + QStringLiteral("/bench-XXXXXX")
                                                             : ordner.filePath(QStringLiteral("klasse-XXXXXX")));
    const bool geteilt = k > 0;
    std::printf("class folder %s\n", qPrintable(klassenOrdner.path()));
    shared.fakten().setzeKlassenOrdner([&klassenOrdner] { return klassenOrdner.path(); });
    platform.clock = anfang.addDays(21);

    if (args.size() > 2 && args[1] == u"--zeige")
        return zeige(shared, args[2].toInt());
    if (args.size() > 2 && args[1] == u"--seite") {
        // The children differ in their seed and in the number of random answers: 0, 60, 120, 180,
        // 240 and then from 0 again.
        for (int i = 0; i < 30; ++i)
            schreibeVerlauf(shared.fakten(), QStringLiteral("Kind %1").arg(i + 1), 60 * (i % 5), unsigned(i + 1));
        KlassenKartenSeite seite(shared.fakten().klassenOrdner());
        seite.lies();
        seite.resize(760, 900);
        seite.show();
        QTimer::singleShot(args[2].toInt(), qApp, &QApplication::quit);
        return QApplication::exec();
    }
    if (args.size() > 2 && args[1] == u"--uebersicht") {
        // A store of its own, because the class files have to go where Folders::protocolFolder()
        // points and not into the temporary class folder that shared was given.
        FaktenSpeicher klasse(ordner.path());
        klasse.setzeKlassenOrdner([] { return Folders::protocolFolder(); });
        for (int i = 0; i < 30; ++i)
            schreibeVerlauf(klasse, QStringLiteral("Kind %1").arg(i + 1), 60 * (i % 5), unsigned(i + 1));
        auto* uebersicht = new Klassenuebersicht(shared);
        uebersicht->show();
        // Counted from the end: the 1x1 tab has to stay the last one for this to show it.
        uebersicht->reiter()->setCurrentIndex(uebersicht->reiter()->count() - 1);
        QTimer::singleShot(args[2].toInt(), qApp, [] { QCoreApplication::exit(0); });
        return QApplication::exec();
    }
    if (args.size() > 2 && args[1] == u"--pdf") {
        schreibeVerlauf(shared.fakten(), QStringLiteral("Mia"), 0, 1);
        QPdfWriter drucker(args[2]);
        const FaktenKasten kasten(shared.fakten().verlauf(QStringLiteral("Mia")));
        // The date is written out by hand and matches the clock, 2 November plus 21 days; it has
        // to change together with them. A result of 1 counts as success and becomes exit code 0.
        return PrintService::printDocument(
                   drucker, FaktenKartenDruck::dokument(QStringLiteral("Mia"), QStringLiteral("23.November 2026"), kasten)) == 1
            ? 0
            : 1;
    }
    // When --klasse is itself the first argument there is no number to read and 2000 holds; "500
    // --klasse DIR" puts it second and gives 500.
    const int n = args.size() > 1 && k != 1 ? args[1].toInt() : 2000;

    // One answer: into the user's folder (no sync) and the class folder (synced).
    FaktenSpeicher nurEigen(ordner.filePath(QStringLiteral("eigen")));
    FaktenSpeicher mitKlasse(ordner.filePath(QStringLiteral("eigen2")));
    // A subfolder, so that Ben's file does not lie among those of the thirty children, which are
    // written directly into the class folder later on.
    mitKlasse.setzeKlassenOrdner([&klassenOrdner] { return klassenOrdner.filePath(QStringLiteral("zwei")); });
    FaktenSpeicher wieImProgramm(ordner.filePath(QStringLiteral("eigen3")));
    wieImProgramm.setzeKlassenOrdner([] { return Folders::protocolFolder(); });
    wieImProgramm.schreibeKlassenordnerImHintergrund();   // as app/main.cpp does
    for (FaktenSpeicher* s : {&nurEigen, &mitKlasse, &wieImProgramm}) {
        std::vector<double> t;
        const int anzahl = geteilt ? 200 : 1000;
        for (int i = 0; i < anzahl; ++i) {
            QElapsedTimer uhr;
            uhr.start();
            s->merke(QStringLiteral("Ben"),
                     {anfang.addSecs(i), EinmaleinsFakt::ausIndex(i % 200), FaktAusgang::Sofort, QStringLiteral("b")});
            // Taken in nanoseconds because elapsed() gives whole milliseconds, too coarse for a
            // single append. Only the call to merke is timed, not what a writer thread does after
            // it has returned.
            t.push_back(double(uhr.nsecsElapsed()) / 1e6);
        }
        std::printf("record one answer (%s): median %.3f ms, max %.3f ms (%d answers)\n",
                    s == &nurEigen    ? "user's folder"
                        : s == &mitKlasse ? "user's and class folder"
                                          : "user's folder and Folders::protocolFolder(), class copy by the writer thread",
                    medianMs(t),
                    *std::max_element(t.begin(), t.end()), anzahl);
    }

    // 30 children with n answers each, in the class folder.
    for (int k = 0; k < 30; ++k)
        schreibeVerlauf(shared.fakten(), QStringLiteral("Kind %1").arg(k), n, unsigned(k + 1));

    std::vector<double> karte;
    for (int i = 0; i < 10; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        // Built anew in each round, so that reading the history is part of the time; closing the
        // window is not, as it goes only after the time is taken.
        Einmaleinskarte fenster(shared, QStringLiteral("Kind 0"));
        const QPixmap bild = fenster.grab();
        karte.push_back(double(uhr.nsecsElapsed()) / 1e6);
    }
    std::vector<double> malen;
    {
        FaktenKarte k(EinmaleinsFakt::Art::Mal);
        // Read and sorted into boxes once, before the clock starts, so the rounds below time the
        // painting alone.
        k.zeigeKind(FaktenKasten(shared.fakten().verlauf(QStringLiteral("Kind 0"))));
        for (int i = 0; i < 20; ++i) {
            QElapsedTimer uhr;
            uhr.start();
            const QPixmap bild = k.grab();
            malen.push_back(double(uhr.nsecsElapsed()) / 1e6);
        }
    }
    std::printf("one map (%lld answers): window read and drawn, median %.1f ms; one grid painted %.2f ms\n",
                qlonglong(shared.fakten().verlauf(QStringLiteral("Kind 0")).size()), medianMs(karte),
                medianMs(malen));

    std::vector<double> klasse;
    for (int r = 0; r < 5; ++r) {
        QElapsedTimer uhr;
        uhr.start();
        QWidget seite;
        const QList<KlassenKarte::Kind> kinder = KlassenKarte::liesKlasse(shared.fakten().klassenOrdner());
        int i = 0;
        for (const KlassenKarte::Kind& kind : kinder)
            for (EinmaleinsFakt::Art art : {EinmaleinsFakt::Art::Mal, EinmaleinsFakt::Art::Geteilt}) {
                auto* k = new FaktenKarte(art, &seite);
                // Twelve maps to a row, 340 pixels apart: the last of the 60, i = 59, lies at x
                // 3740, y 1360. The page is sized for six such rows. The maps belong to seite and
                // go with it at the end of the round.
                k->move((i % 12) * 340, (i / 12) * 340);
                k->zeigeKind(kind.kasten);
                ++i;
            }
        const KlassenKarte summe(kinder);
        auto* k = new FaktenKarte(EinmaleinsFakt::Art::Mal, &seite);
        k->zeigeKlasse(summe);
        seite.resize(12 * 340, 6 * 340);
        const QPixmap bild = seite.grab();
        klasse.push_back(double(uhr.nsecsElapsed()) / 1e6);
        // Printed once, and after the time is taken, so that finding the weakest facts does not
        // count.
        if (r == 0)
            std::printf("class: %lld children, %d facts most have not mastered\n", qlonglong(kinder.size()),
                        int(summe.schwaechste({EinmaleinsFakt::Art::Mal, EinmaleinsFakt::Art::Geteilt}).size()));
    }
    std::printf("30 maps and the class's map read and drawn: median %.0f ms\n", medianMs(klasse));
    return 0;
}
