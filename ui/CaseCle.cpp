/*
 * Keeps the key box's four labels as static descriptions and draws both the box and its notes from
 * them. dessine paints the white box, its grey frame and the four texts, each in its own face,
 * size and colour, between a save and a restore of the painter. dessineAnnotations writes a note
 * at each label's middle height: the number's and the name's notes on the left, ending a fixed gap
 * before the box, and the symbol's and the mass's notes on the right, starting after it.
 */
#include "CaseCle.h"

#include "Couleurs.h"
#include "Formats.h"
#include "Surface.h"

#include <QCoreApplication>
#include <QPainter>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace ui::cle {

namespace {

// The translation context of the notes beside the box.
class Annotations
{
    Q_DECLARE_TR_FUNCTIONS(ui::cle::Annotations)
};

} // namespace

const Etiquette &numero()
{
    static const Etiquette etiquette { { 0, 0, 33, 17 }, Face::MSSansSerif, 9.75, noir, Qt::AlignLeft };
    return etiquette;
}

const Etiquette &masse()
{
    static const Etiquette etiquette { { 42, 0, 41, 17 }, Face::MSSansSerif, 9.75, rouge, Qt::AlignRight };
    return etiquette;
}

const Etiquette &symbole()
{
    static const Etiquette etiquette { { 16, 32, 57, 33 }, Face::Arial, 20.25, marine, Qt::AlignHCenter };
    return etiquette;
}

const Etiquette &nom()
{
    static const Etiquette etiquette { { 4, 80, 81, 17 }, Face::MSSansSerif, 8.25, rougeFonce, Qt::AlignHCenter };
    return etiquette;
}

QColor trait()
{
    return gris;
}

void dessine(QPainter &peintre, const Contenu &contenu)
{
    peintre.save();
    const QRect boite(QPoint(), cadre.size());
    peintre.fillRect(boite, blanc);
    peintre.setPen(trait());
    peintre.drawRect(boite.adjusted(0, 0, -1, -1));
    const std::pair<const Etiquette &, const QString &> textes[] = { { numero(), contenu.numero },
        { masse(), contenu.masse }, { symbole(), contenu.symbole }, { nom(), contenu.nom } };
    for (const auto &[etiquette, texte] : textes) {
        peintre.setFont(police(etiquette.face, etiquette.points, true));
        peintre.setPen(etiquette.couleur);
        // AlignTop is always added, so every text hangs from the top of its rectangle whatever its
        // horizontal alignment.
        peintre.drawText(etiquette.cadre, int(etiquette.alignement | Qt::AlignTop), texte);
    }
    peintre.restore();
}

void dessineAnnotations(Surface &fond)
{
    fond.setFace(Face::Arial);
    fond.setTaille(8);
    fond.setGras(false);
    fond.setItalique(false);
    constexpr int ecart = 18; // the joining line's length
    constexpr int exposant = 4; // pixels the unit's exponent is raised
    const int gauche = cadre.left();
    const int droite = cadre.left() + cadre.width();
    // This is the label's middle in window pixels. For the number it is 96 + 0 + 17 / 2.0 = 104.5
    // before arrondi rounds it.
    auto milieu = [](const Etiquette &e) { return arrondi(cadre.top() + e.cadre.top() + e.cadre.height() / 2.0); };
    auto aGauche = [&](const Etiquette &e, const QString &texte) {
        const int ym = milieu(e);
        fond.setCouleurTexte(e.couleur);
        // The text's right edge lands on the start of the joining line: its width plus the
        // 18-pixel gap, measured back from the box's left edge, and centred on the middle.
        fond.setPosition({ gauche - ecart - fond.largeurTexte(texte), ym - fond.hauteurTexte() / 2 });
        fond.ecrit(texte);
        fond.ligne({ qreal(gauche - ecart), qreal(ym) }, { qreal(gauche), qreal(ym) }, e.couleur);
    };
    // Joins the text on the right and leaves the position where its note starts.
    auto aDroite = [&](const Etiquette &e) {
        const int ym = milieu(e);
        fond.setCouleurTexte(e.couleur);
        fond.ligne({ qreal(droite), qreal(ym) }, { qreal(droite + ecart), qreal(ym) }, e.couleur);
        fond.setPosition({ qreal(droite + ecart), ym - fond.hauteurTexte() / 2 });
    };
    aGauche(numero(), Annotations::tr("Numéro atomique (Z) "));
    aGauche(nom(), Annotations::tr("Nom "));
    aDroite(symbole());
    fond.ecrit(Annotations::tr(" Symbole"));
    aDroite(masse());
    fond.ecrit(Annotations::tr(" Masse molaire (g · mol"));
    // The exponent is written four pixels higher, and the closing parenthesis goes back on the
    // line.
    fond.setY(fond.y() - exposant);
    fond.ecrit(u"-1"_s);
    fond.setY(fond.y() + exposant);
    fond.ecrit(u")"_s);
}

} // namespace ui::cle
