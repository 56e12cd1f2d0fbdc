/*
 * Tests ReserveCases, a file of box pictures kept from one run to the next, looked up by an
 * edition text and a key made of a pixel ratio and a view. Each test writes red pictures that no
 * drawing produces, then builds a Tableau over the reserve. A box that is red before the window is
 * exposed was read from the file. Once the window is on screen, the boxes must show the run's own
 * drawing. The data rows cover keys that do not match and truncated files. Other tests cover a
 * file of unrelated bytes and a cache folder blocked by a plain file. init empties the cache
 * folder inside the one temporary directory shared by every test.
 */
#include "CaseElement.h"
#include "ReserveCases.h"
#include "Session.h"
#include "Tableau.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// There is one picture per element, and element z sits at index z - 1.
constexpr int nombreCases = 103;
constexpr int sodium = 11;
const QString edition = u"essai 1"_s;

// What the first start shows: the physical states, every text written, at 100 %.
ReserveCases::Cle cleDuDemarrage(const Session &session)
{
    // The key pairs ratio 1.0 with the session's current view.
    return { 1.0, session.vue() };
}

// Pictures that no drawing makes, so that a box showing one was read from the file.
std::vector<QImage> imagesMarquees(QSize pixels = { 41, 49 })
{
    QImage rouge(pixels, QImage::Format_RGB32);
    rouge.fill(Qt::red);
    // All 103 entries are the same red picture. The default 41x49 matches a box at ratio 1.
    return std::vector<QImage>(nombreCases, rouge);
}

QImage imageDe(const Tableau &tableau, int z)
{
    // Boxes are found by the object name P followed by the atomic number. The call dereferences
    // the result, so a missing box crashes the test.
    return tableau.findChild<CaseElement *>(u"P"_s + QString::number(z))->image().toImage();
}

bool marquee(const QImage &image)
{
    // Only the centre pixel is read, so a box counts as marked only when that pixel is pure red.
    return image.pixel(image.width() / 2, image.height() / 2) == qRgb(255, 0, 0);
}

} // namespace

class TestReserve : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dossier.isValid());
        // The file lies one folder down, inside cache, so that a test can block that folder with a
        // plain file.
        m_fichier = m_dossier.filePath(u"cache/cases"_s);
        QDir(m_dossier.filePath(u"cache"_s)).removeRecursively();
    }

    // The next start shows the kept boxes before its first frame, draws them
    // once it is on screen, and keeps its own when they differ (other fonts).
    void keptBoxesStandInUntilTheFirstFrameThenTheRunsOwnAreKept()
    {
        // The reserve is written before any Tableau exists, as a previous run would have left it.
        const ReserveCases reserve(m_fichier, edition);
        Session session;
        reserve.ecrit(cleDuDemarrage(session), imagesMarquees());

        Tableau tableau(session, &reserve);
        // Before it is shown, the window displays the kept pictures.
        QVERIFY(marquee(imageDe(tableau, sodium)));
        tableau.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tableau));
        // QTRY waits because the run's own drawing replaces the kept pictures only some time after
        // the window is exposed.
        QTRY_VERIFY(!marquee(imageDe(tableau, sodium)));

        Session seule;
        Tableau sansReserve(seule);
        // A Tableau built with no reserve gives the drawing this run would make by itself.
        QCOMPARE(imageDe(tableau, sodium), imageDe(sansReserve, sodium));
        // After the run, reading the reserve must give its own pictures, so the red ones were
        // overwritten.
        const std::optional<std::vector<QImage>> gardees = reserve.lit(cleDuDemarrage(session));
        QVERIFY(gardees);
        QCOMPARE(gardees->size(), std::size_t(nombreCases));
        QCOMPARE(gardees->at(sodium - 1).convertToFormat(QImage::Format_RGB32),
            imageDe(sansReserve, sodium).convertToFormat(QImage::Format_RGB32));
    }

    void boxesKeptForAnotherDrawingAreNotShown_data()
    {
        QTest::addColumn<QString>("editionGardee");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("modeDecale");
        QTest::addColumn<int>("octetsOtes");
        QTest::addColumn<QSize>("pixels");

        // Each row changes one thing from what the run asks for. This row changes the edition.
        QTest::newRow("another build") << u"essai 2"_s << 1.0 << 0 << 0 << QSize(41, 49);
        // The pixel size is doubled along with the ratio, so only the ratio disagrees with the
        // run's key.
        QTest::newRow("another zoom") << edition << 2.0 << 0 << 0 << QSize(82, 98);
        QTest::newRow("another mode") << edition << 1.0 << 1 << 0 << QSize(41, 49);
        // Five bytes are removed from the end of a file that is otherwise valid.
        QTest::newRow("a file cut short") << edition << 1.0 << 0 << 5 << QSize(41, 49);
        // The cut is 827718 bytes: 4 bytes per pixel for 103 pictures of 41x49, plus 10.
        QTest::newRow("a file cut in its head")
            << edition << 1.0 << 0 << nombreCases * 41 * 49 * 4 + 10 << QSize(41, 49);
    }

    void boxesKeptForAnotherDrawingAreNotShown()
    {
        QFETCH(QString, editionGardee);
        QFETCH(qreal, ratio);
        QFETCH(int, modeDecale);
        QFETCH(int, octetsOtes);
        QFETCH(QSize, pixels);
        Session session;
        ReserveCases::Cle cle = cleDuDemarrage(session);
        cle.ratio = ratio;
        // The mode is shifted by going through int. With an offset of 0 the mode is left
        // unchanged.
        cle.vue.mode = ui::Mode(int(cle.vue.mode) + modeDecale);
        ReserveCases(m_fichier, editionGardee).ecrit(cle, imagesMarquees(pixels));
        QFile fichier(m_fichier);
        QVERIFY(fichier.exists());
        // Removing 0 bytes leaves the file whole.
        QVERIFY(fichier.resize(fichier.size() - octetsOtes));

        const ReserveCases reserve(m_fichier, edition);
        Tableau tableau(session, &reserve);
        // Whatever is wrong with the file, no red box may be shown.
        QVERIFY(!marquee(imageDe(tableau, sodium)));
        // Replaced by this run's once it is on screen.
        tableau.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tableau));
        // Once the window is on screen, the run writes a reserve under its own key.
        QTRY_VERIFY(reserve.lit(cleDuDemarrage(session)).has_value());
    }

    void aFileThatIsNotAReserveIsIgnored()
    {
        QVERIFY(QDir().mkpath(QFileInfo(m_fichier).absolutePath()));
        QFile fichier(m_fichier);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        // 4096 bytes of 0xff stand in for any file that is not a reserve.
        fichier.write(QByteArray(4096, '\xff'));
        fichier.close();
        Session session;
        // lit returns an empty optional in this case.
        QVERIFY(!ReserveCases(m_fichier, edition).lit(cleDuDemarrage(session)));
    }

    void aPlaceWhereNothingCanBeWrittenOnlyCostsTheHeadStart()
    {
        // A file where the cache's folder should be.
        QFile obstacle(m_dossier.filePath(u"cache"_s));
        QVERIFY(obstacle.open(QIODevice::WriteOnly));
        obstacle.close();
        const ReserveCases reserve(m_fichier, edition);
        Session session;
        // The list is static because the handler must be a lambda with no captures, which converts
        // to the QtMessageHandler function pointer.
        static QStringList avertissements;
        const QtMessageHandler precedent
            = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
                  if (type == QtWarningMsg)
                      avertissements << message;
              });
        // The guard puts the previous handler back even when a QVERIFY returns early.
        const auto retablit = qScopeGuard([precedent] { qInstallMessageHandler(precedent); });
        // Declared after the guard, the Tableau is destroyed first, so warnings it emits while
        // being destroyed are still collected.
        auto tableau = std::make_unique<Tableau>(session, &reserve);
        tableau->show();
        QVERIFY(QTest::qWaitForWindowExposed(tableau.get()));
        // Waits until a warning starting with this text has been logged.
        QTRY_VERIFY(std::any_of(avertissements.cbegin(), avertissements.cend(),
            [](const QString &message) { return message.startsWith(u"the box pictures cannot be kept in "_s); }));
        QVERIFY(!marquee(imageDe(*tableau, sodium)));
        // The boxes are still drawn, and no reserve file appears.
        QVERIFY(!QFile::exists(m_fichier));
    }

private:
    // One temporary directory serves every test and is removed together with the test object.
    QTemporaryDir m_dossier;
    QString m_fichier;
};

QTEST_MAIN(TestReserve)
#include "tst_reserve.moc"
