#include "Polices.h"
#include "PreparationDemarrage.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

#include <fontconfig/fontconfig.h>

// The start prepares fontconfig on another core, with one rule of its own;
// the fonts the program writes with must come through unchanged.
class TestDemarrage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void preparedFontsLeaveOutType1AndKeepTheProgramsFaces()
    {
        PreparationDemarrage preparation;
        preparation.attends();

        FcPattern *tous = FcPatternCreate();
        FcObjectSet *proprietes = FcObjectSetBuild(FC_FONTFORMAT, FC_FILE, nullptr);
        FcFontSet *polices = FcFontList(nullptr, tous, proprietes);
        QVERIFY(polices && polices->nfont > 0);
        for (int i = 0; i < polices->nfont; ++i) {
            FcChar8 *format = nullptr;
            FcChar8 *fichier = nullptr;
            FcPatternGetString(polices->fonts[i], FC_FONTFORMAT, 0, &format);
            FcPatternGetString(polices->fonts[i], FC_FILE, 0, &fichier);
            QVERIFY2(!format || qstrcmp(reinterpret_cast<const char *>(format), "Type 1") != 0,
                reinterpret_cast<const char *>(fichier));
        }
        FcFontSetDestroy(polices);
        FcObjectSetDestroy(proprietes);
        FcPatternDestroy(tous);

        const QStringList familles = QFontDatabase::families();
        QVERIFY(familles.contains(u"Liberation Sans"_qs));
        QVERIFY(familles.contains(u"Liberation Serif"_qs));
        QCOMPARE(QFontInfo(ui::police(ui::Face::Arial, 12, true)).family(), u"Liberation Sans"_qs);
        QCOMPARE(QFontInfo(ui::police(ui::Face::MSSerif, 6)).family(), u"Liberation Serif"_qs);
    }
};

QTEST_MAIN(TestDemarrage)
#include "tst_demarrage.moc"
