#include "CacheImages.h"
#include "FenetreAide.h"
#include "Mendel.h"
#include "Navigateur.h"
#include "Pages.h"
#include "Session.h"
#include "Tableau.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QRandomGenerator>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define AVEC_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define AVEC_ASAN 1
#endif
#ifdef AVEC_ASAN
// The sanitizer's allocator keeps the count; GCC ships no header for it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int evenements = 10000;
constexpr int echauffement = 100;
constexpr qint64 margeOctets = 8 * 1024 * 1024;
constexpr quint32 graine = 20261212;
constexpr int ouverturesEchauffement = 100;
constexpr int ouvertures = 1000;
// A window opened again and again must hold nothing once closed; what
// allocators and caches keep in passing stays well below this.
constexpr qint64 margeOuvertures = 256 * 1024;

// Bytes that the program holds on the heap now.
qint64 memoireEnUsage()
{
#ifdef AVEC_ASAN
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    return qint64(mallinfo2().uordblks);
#endif
}

} // namespace

// Thousands of random pointer moves, clicks and keys over whatever window of
// the program is on top, as a restless pupil would: nothing may crash, hang
// or leak, and the memory in use must come back to what it was.
class TestEndurance : public QObject
{
    Q_OBJECT

    QTemporaryDir maison; // the file and print dialogs' default folder
    QRandomGenerator hasard { graine };
    Navigateur application;
    Session &session = application.session();
    Tableau *tableau = nullptr;
    int faits = 0;
    qint64 memoireApresEchauffement = 0;
    QEventLoop boucle;
    QMap<QString, int> vues; // events by the kind of window they went to

    // One event, the next one posted first: when this one opens a modal
    // window, the next runs inside that window's own loop, as the pupil's
    // events do. At the end the windows still open are closed, innermost
    // first, before the test goes on.
    void pas()
    {
        if (faits == evenements) {
            QWidget *dessus = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                                : QApplication::activeModalWidget();
            if (!dessus) {
                boucle.quit();
                return;
            }
            QMetaObject::invokeMethod(this, &TestEndurance::pas, Qt::QueuedConnection);
            dessus->close();
            return;
        }
        QMetaObject::invokeMethod(this, &TestEndurance::pas, Qt::QueuedConnection);
        ++faits;
        unEvenement();
        if (faits == echauffement)
            memoireApresEchauffement = memoireEnUsage();
    }

    QWidget *cible()
    {
        if (QWidget *menu = QApplication::activePopupWidget())
            return menu;
        if (QWidget *modal = QApplication::activeModalWidget())
            return modal;
        for (QWidget *fenetre : QApplication::topLevelWidgets())
            if (fenetre->isVisible() && fenetre != tableau && fenetre->windowType() == Qt::Tool
                && hasard.bounded(4) == 0)
                return fenetre;
        return tableau;
    }

    QPoint pointAuHasard(QWidget *fenetre)
    {
        return QPoint(hasard.bounded(qMax(1, fenetre->width())), hasard.bounded(qMax(1, fenetre->height())));
    }

    void unEvenement()
    {
        QWidget *fenetre = cible();
        ++vues[QString::fromLatin1(fenetre->metaObject()->className())];
        // The question of closing, and Qt's own print and file dialogs, are
        // answered No: the program is not to end, nor to fill the disk.
        if (qobject_cast<QMessageBox *>(fenetre) || qobject_cast<QPrintDialog *>(fenetre)
            || qobject_cast<QFileDialog *>(fenetre)) {
            QTest::keyClick(fenetre, Qt::Key_Escape);
            return;
        }
        QPoint point = pointAuHasard(fenetre);
        QWidget *dessous = fenetre->childAt(point) ? fenetre->childAt(point) : fenetre;
        const QPoint local = dessous->mapFrom(fenetre, point);
        const int tirage = hasard.bounded(100);
        if (tirage < 50) {
            QTest::mouseMove(dessous, local);
        } else if (tirage < 65) {
            QTest::mouseClick(dessous, Qt::LeftButton, {}, local);
        } else if (tirage < 70) {
            QTest::mouseClick(dessous, Qt::RightButton, {}, local);
        } else if (tirage < 73) {
            QTest::mouseDClick(dessous, Qt::LeftButton, {}, local);
        } else {
            static const Qt::Key touches[] = { Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Return,
                Qt::Key_Space, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_A, Qt::Key_E, Qt::Key_F, Qt::Key_R,
                Qt::Key_M, Qt::Key_F1 };
            const Qt::Key touche = touches[hasard.bounded(int(std::size(touches)))];
            const int modificateur = hasard.bounded(10);
            const Qt::KeyboardModifiers avec = modificateur == 0 ? Qt::AltModifier
                : modificateur == 1                              ? Qt::ControlModifier
                                                                 : Qt::NoModifier;
            QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : fenetre;
            QTest::keyClick(focus, touche, avec);
        }
    }

    // Opens one of the windows of the main window the way the pupil does and
    // closes it again, with what it left for deletion deleted.
    static void ouvreEtFerme(Tableau &principal, const QString &fenetre)
    {
        // Shown and painted before it closes, as the pupil sees it.
        auto fermeLeModal = [] {
            QTimer::singleShot(0, [] {
                if (QWidget *modal = QApplication::activeModalWidget()) {
                    modal->grab();
                    modal->close();
                }
            });
        };
        if (fenetre == u"carte") {
            fermeLeModal();
            QTest::mouseClick(principal.findChild<QWidget *>(u"P26"_s), Qt::LeftButton);
        } else if (fenetre == u"graphe") {
            fermeLeModal();
            principal.findChild<QMenu *>(u"menugraphe"_s)->actions().at(2)->trigger();
        } else if (fenetre == u"recherche") {
            fermeLeModal();
            QTest::mouseClick(principal.findChild<QToolButton *>(u"listenom"_s), Qt::LeftButton);
        } else if (fenetre == u"aide") {
            // F1 opens the table's page, then the card's: each opening draws
            // the pictures of both again.
            QTest::keyClick(&principal, Qt::Key_F1);
            auto *aide = principal.findChild<aide::FenetreAide *>();
            aide->montre(aide::pages::carte);
            aide->grab();
            // The pages visited are kept for Back, a few hundred bytes each, by
            // design; what must not grow is the rest.
            aide->findChild<QTextBrowser *>()->clearHistory();
            aide->close();
        } else {
            QTest::mouseClick(principal.findChild<QWidget *>(u"lienMendeleiev"_s), Qt::LeftButton);
            auto *page = principal.findChild<Mendel *>();
            page->grab();
            page->close();
        }
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("HOME", maison.path().toLocal8Bit());
        // The program's own look, whose pictures Qt would keep for every
        // window opened, and the program's setting of that cache.
        QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
        ui::limiteCacheImages();
    }

    void windowsOpenedAThousandTimesLeaveNothingBehind_data()
    {
        QTest::addColumn<QString>("fenetre");
        for (const char *fenetre : { "carte", "graphe", "recherche", "mendeleiev", "aide" })
            QTest::newRow(fenetre) << QString::fromLatin1(fenetre);
    }
    void windowsOpenedAThousandTimesLeaveNothingBehind()
    {
        QFETCH(QString, fenetre);
        Navigateur application;
        Tableau &principal = application.tableau();
        principal.show();
        QVERIFY(QTest::qWaitForWindowExposed(&principal));
        for (int i = 0; i < ouverturesEchauffement; ++i)
            ouvreEtFerme(principal, fenetre);
        QVERIFY(!QApplication::activeModalWidget());
        malloc_trim(0);
        const qint64 avant = memoireEnUsage();
        for (int i = 0; i < ouvertures; ++i)
            ouvreEtFerme(principal, fenetre);
        malloc_trim(0);
        const qint64 apres = memoireEnUsage();
        qInfo("%s: %lld bytes in use after %d opens, %lld after %d more", qPrintable(fenetre), avant,
            ouverturesEchauffement, apres, ouvertures);
        QVERIFY2(apres - avant < margeOuvertures, qPrintable(u"memory grew by %1 bytes"_s.arg(apres - avant)));
    }

    void tenThousandRandomEventsLeaveTheProgramWhole()
    {
        tableau = &application.tableau();
        tableau->show();
        QVERIFY(QTest::qWaitForWindowExposed(tableau));

        QMetaObject::invokeMethod(this, &TestEndurance::pas, Qt::QueuedConnection);
        boucle.exec();

        QCOMPARE(faits, evenements);
        QVERIFY(tableau->isVisible());
        QVERIFY(!QApplication::activeModalWidget());

        const qint64 fin = memoireEnUsage();
        for (auto vue = vues.cbegin(); vue != vues.cend(); ++vue)
            qInfo("%d events on %s", vue.value(), qPrintable(vue.key()));
        qInfo("memory in use after %d events: %lld bytes; at the end: %lld bytes", echauffement,
            memoireApresEchauffement, fin);
        QVERIFY2(fin - memoireApresEchauffement < margeOctets,
            qPrintable(u"memory grew by %1 bytes"_s.arg(fin - memoireApresEchauffement)));
    }
};

QTEST_MAIN(TestEndurance)
#include "tst_endurance.moc"
