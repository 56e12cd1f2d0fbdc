/*
 * Checks the window about Mendeleev. Its page shows a fixed text that can be selected but not
 * edited. The window closes by its button or by Escape, and is deleted on close when asked. Its
 * size, layout, colours, title and focus order are fixed. Each test finds the page by its object
 * name through texte().
 */
#include "Mendel.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The first two paragraphs are split by one newline, the third by an empty line, which gives four
// blocks.
const QString texteAttendu = u"Chimiste russe (1834 - 1907). En 1869, il publie sa classification périodique des "
                             u"éléments chimiques.\n"
                             u"Il ordonne les éléments en fonction de leur masse et construit un tableau dont les "
                             u"colonnes regroupent des éléments possédant des propriétés chimiques voisines, et dont "
                             u"les lignes rassemblent au contraire des éléments dont les propriétés évoluent "
                             u"fortement.\n"
                             u"\n"
                             u"Il a également étudié la compression des gaz, l'air raréfié et l'isomorphisme."_s;

// Null when the window has no QPlainTextEdit named "page".
QPlainTextEdit *texte(Mendel &m)
{
    return m.findChild<QPlainTextEdit *>(u"page"_s);
}

} // namespace

class TestMendel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theTextIsThreeParagraphs()
    {
        Mendel m;
        QCOMPARE(texte(m)->toPlainText(), texteAttendu);
        QVERIFY(texte(m)->toPlainText().contains(u"périodique des éléments"_s));
        QCOMPARE(texte(m)->document()->blockCount(), 4); // the third paragraph follows an empty line
    }

    // Each round opens a new window set to delete itself on close. Deletion is deferred, so
    // QTRY_VERIFY waits for the QPointer to become null.
    void reopeningShowsTheTextOnce()
    {
        QWidget principale;
        for (int fois = 0; fois < 2; ++fois) {
            auto *m = new Mendel(&principale);
            m->setAttribute(Qt::WA_DeleteOnClose);
            m->show();
            QCOMPARE(texte(*m)->toPlainText(), texteAttendu);
            QPointer<Mendel> ouverte = m;
            m->close();
            QTRY_VERIFY(ouverte.isNull());
        }
    }

    // Delete, typing and Backspace must leave the text unchanged. Ctrl+A must then select all of
    // it, and selectedText keeps one character for each line break, so the lengths match.
    void thePupilCanSelectButNotAlterTheText()
    {
        Mendel m;
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        QPlainTextEdit *t = texte(m);
        t->setFocus();
        QTest::keyClick(t, Qt::Key_Delete);
        QTest::keyClicks(t, u"abc"_s);
        QTest::keyClick(t, Qt::Key_Backspace);
        QCOMPARE(t->toPlainText(), texteAttendu);
        QTest::keyClick(t, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(t->textCursor().selectedText().size(), texteAttendu.size());
    }

    void fermerAndEscapeCloseThePage_data()
    {
        QTest::addColumn<bool>("parEchap");
        QTest::newRow("fermer") << false;
        QTest::newRow("Escape in the text") << true;
    }
    void fermerAndEscapeCloseThePage()
    {
        QFETCH(bool, parEchap);
        QWidget principale;
        auto *m = new Mendel(&principale);
        m->setAttribute(Qt::WA_DeleteOnClose);
        m->show();
        QVERIFY(QTest::qWaitForWindowExposed(m));
        QPointer<Mendel> ouverte = m;
        if (parEchap)
            QTest::keyClick(m->findChild<QPlainTextEdit *>(u"page"_s), Qt::Key_Escape);
        else
            QTest::mouseClick(m->findChild<QPushButton *>(u"boutonFermer"_s), Qt::LeftButton);
        QTRY_VERIFY(ouverte.isNull());
    }

    // Equal minimum and maximum sizes make the tool window fixed. It must be centred on its screen
    // and open with the focus on fermer, and Tab must lead to the text.
    void layoutColoursAndTitle()
    {
        QWidget principale;
        Mendel m(&principale);
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));

        QCOMPARE(m.windowTitle(), u"Dmitri Ivanovitch MENDELEÏEV"_s);
        QCOMPARE(m.size(), QSize(582, 219));
        QCOMPARE(m.minimumSize(), m.maximumSize());
        QCOMPARE(m.windowType(), Qt::Tool);
        QVERIFY(!(m.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(m.frameGeometry().center(), m.screen()->geometry().center());

        QWidget *image = m.findChild<QWidget *>(u"portrait"_s);
        QPlainTextEdit *t = texte(m);
        auto *fermer = m.findChild<QPushButton *>(u"boutonFermer"_s);
        QCOMPARE(image->geometry(), QRect(0, 0, 184, 219));
        QCOMPARE(t->geometry(), QRect(208, 8, 361, 169));
        QCOMPARE(fermer->geometry(), QRect(336, 184, 97, 25));
        QCOMPARE(fermer->text(), u"fermer"_s);
        m.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m));
        QCOMPARE(QApplication::focusWidget(), fermer);
        QTest::keyClick(fermer, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), t);
        QCOMPARE(t->font().pixelSize(), 13);
        QCOMPARE(t->lineWrapMode(), QPlainTextEdit::WidgetWidth);

        // The pale yellow background is sampled at three points around the portrait, the button
        // and the text.
        const QColor jaunePale(255, 255, 230);
        const QImage ecran = m.grab().toImage();
        QCOMPARE(ecran.pixelColor(195, 100), jaunePale); // between the portrait and the text
        QCOMPARE(ecran.pixelColor(300, 200), jaunePale); // beside the button
        QCOMPARE(ecran.pixelColor(560, 160), jaunePale); // inside the text box, past the text
        QCOMPARE(t->palette().color(QPalette::Text), QColor(0, 0, 128));
    }
};

QTEST_MAIN(TestMendel)
#include "tst_mendel.moc"
