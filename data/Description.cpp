/*
 * Fills Module1's description table with one French paragraph per element, indexed by atomic
 * number from 1 to 103. Each entry is a chain of adjacent string literals that the compiler joins
 * into one, and the _s suffix on one piece makes the whole joined literal a QString. Every call
 * assigns all 103 entries again, so calling it twice leaves the same texts.
 */
#include "Module1.h"

using namespace Qt::Literals::StringLiterals;

namespace Module1 {

// Index 0 is never written. The entries run from hydrogen at 1 to lawrencium at 103, one per
// element.
void remplitdescription()
{
    // Each piece ends with a space, so the joined sentences stay apart and the whole text ends in
    // a space.
    description[1] = u"L'élément hydrogène, bien que placé dans la première colonne de la classification "
        u"périodique, n'est pas un alcalin. "
        u"Il a été découvert par Cavendish. "
        u"Inflammable, il réagit avec l'oxygène pour former de l'eau. "
        u"Il est 14 fois moins dense que l'air. "_s;
    description[2] = u"Non métallique. "
        u"Gaz rare, incolore et inodore, l'hélium est le plus léger des gaz après l'hydrogène. "
        u"Il a été découvert en 1868 dans le spectre solaire. "
        u"On l'utilise pour gonfler les ballons et, à l'état liquide, pour refroidir des aimants puissants. "_s;
    // Numbers inside the texts follow French writing: a decimal comma, as in "0,53", and a space
    // between thousands, as in "211 000".
    description[3] = u"Métal alcalin blanc de densité 0,53. C'est le moins dense de tous les métaux. "
        u"On l'emploie dans les piles et les accumulateurs des véhicules électriques. "_s;
    // Lithium's text is built in two steps: the assignment above sets it and this line appends to
    // it. Because the plain assignment comes first, a second call starts lithium's text afresh
    // instead of doubling it.
    description[3] += u" Avec l'aluminium et le magnésium, on obtient des alliages légers. "
        u"Les sels sont utilisés en psychiatrie comme régulateurs de l'humeur. "_s;
    description[4] = u"Métal de couleur grise et de densité 1,85. "
        u"Léger et très rigide, le béryllium sert en aéronautique et pour les fenêtres des tubes à rayons X. "
        u"Ses composés sont toxiques. "_s;
    description[5] = u"Solide dur et noir, non métallique, de densité 2,4. "
        u"Le bore sert à fabriquer des verres qui résistent à la chaleur et les barres de contrôle "
        u"des réacteurs nucléaires. "_s;
    description[6] = u"L'élément chimique carbone est central en chimie organique. "
        u"Il existe sous diverses formes : le graphite, noir et tendre, des mines de crayon, et le "
        u"diamant, transparent et très dur. "
        u"On le trouve dans le charbon, le pétrole et tout être vivant. "_s;
    description[7] = u"Principal constituant de l'atmosphère (environ 80 %). "
        u"L'azote est un gaz incolore, sans odeur. "
        u"Il permet de fabriquer l'ammoniac et les engrais. Liquide, il sert à congeler. "_s;
    description[8] = u"L'élément chimique oxygène est très présent dans la croûte terrestre. "
        u"Il forme environ 21 % de l'air que nous respirons. "
        u"Ce gaz incolore est indispensable à la respiration des êtres vivants et aux combustions. "
        u"Découvert par Priestley et Scheele, il a été nommé par Lavoisier. "_s;
    description[9] = u"C'est un halogène. "
        u"Le fluor est un gaz jaune pâle, très toxique, le plus réactif de tous les éléments. "
        u"Il a été isolé par Henri Moissan en 1886. Les fluorures protègent les dents de la carie. "_s;
    description[10] = u"Non métallique. Le néon est un gaz rare. "
        u"Il produit une lumière rouge-orangé dans les enseignes. "_s;
    description[11] = u"Métal alcalin. "
        u"Le sodium est un métal mou, qui se coupe au couteau et qui réagit violemment avec l'eau. "
        u"On le garde dans le pétrole. Il est présent dans le sel de cuisine. "_s;
    description[12] = u"Métal alcalino-terreux blanc et brillant qui brûle dans l'air avec une flamme éblouissante. "
        u"Très léger (densité 1,74), il est utilisé dans les alliages pour l'aviation et dans les "
        u"fusées éclairantes. "_s;
    description[13] = u"Métal blanc brillant et peu dense (densité : 2,7). "
        u"L'aluminium est le métal le plus répandu de la croûte terrestre. "
        u"On le tire de la bauxite. Il sert en aviation. "_s;
    description[14] = u"Non métallique. "
        u"Le silicium est, après l'oxygène, l'élément le plus répandu de la croûte terrestre. "
        u"Il sert à fabriquer les puces des ordinateurs. "_s;
    description[15] = u"L'élément chimique phosphore possède de nombreux points communs avec l'élément chimique azote. "
        u"Il existe sous plusieurs formes : le phosphore blanc, toxique, qui s'enflamme "
        u"spontanément dans l'air et luit dans l'obscurité, et le phosphore rouge, plus stable, "
        u"utilisé pour les allumettes. "
        u"Les phosphates servent d'engrais. Il a été découvert par Brand en 1669. "_s;
    description[16] = u"Non métallique. Le soufre est un solide jaune, qu'on trouve près des volcans. "
        u"Il sert à fabriquer l'acide sulfurique et à vulcaniser le caoutchouc. "
        u"Il brûle avec une flamme bleu pâle. "_s;
    description[17] = u"Halogène. Non métallique. Gaz toxique de couleur jaune-vert et d'odeur suffocante. "
        u"Il est préparé par électrolyse du chlorure de sodium et présente une grande réactivité chimique. "_s;
    description[18] = u"Non métallique. L'argon, gaz rare, forme près de 1 % de l'air. "
        u"Il remplit les lampes électriques. "_s;
    description[19] = u"Métal. Le potassium est un métal alcalin mou et léger, de densité 0,86. "
        u"Il réagit très violemment avec l'eau en produisant une flamme violette. "
        u"Il a été isolé par Humphry Davy en 1807. Ses sels servent d'engrais. "
        u"Il est indispensable au corps humain. "_s;
    description[20] = u"Métal alcalino-terreux blanc et mou, de densité 1,54. "
        u"Le calcium est présent dans le calcaire, la craie et le marbre. "
        u"Il est indispensable à la solidité des os et des dents. "_s;
    // From scandium on, many entries shrink to a short note of the metal's kind, colour or
    // density.
    description[21] = u"Métal peu dense. "_s;
    description[22] = u"Métal blanc et dur de densité 4,5. "
        u"Léger et très résistant à la corrosion, le titane est utilisé dans l'aéronautique et pour "
        u"les prothèses de hanche. "
        u"Son oxyde est un pigment blanc opaque. "_s;
    description[23] = u"Métal blanc de densité 6,1. "_s;
    description[24] = u"Métal blanc, dur et inoxydable. "
        u"Le chrome protège l'acier de la rouille et sert au chromage d'objets. "_s;
    description[25] = u"Métal grisâtre, très dur et très cassant, de densité 7,2. "
        u"Le manganèse est ajouté à l'acier pour le rendre dur. "_s;
    description[26] = u"Métal résistant et malléable, de densité 7,87. Le fer est le métal le plus utilisé. "
        u"Allié au carbone, il donne l'acier et la fonte. "
        u"Au contact de l'eau et de l'air, il rouille. "_s;
    description[27] = u"Métal blanc bleuâtre, dur et cassant, de densité 8,9. Le cobalt est magnétique. "
        u"Il entre dans la composition d'alliages très durs et des batteries. "
        u"Ses composés donnent aux verres et aux céramiques une belle teinte bleue. "
        u"On le trouve aussi dans la vitamine B12. "_s;
    description[28] = u"Métal blanc grisâtre, brillant, à cassure fibreuse. "_s;
    description[29] = u"Métal rouge-orangé de densité 8,94. "
        u"Le cuivre conduit très bien l'électricité et la chaleur : il sert à produire des fils électriques. "
        u"Allié à l'étain, il donne le bronze. "_s;
    description[30] = u"Métal blanc de densité 7,1. Le zinc permet de protéger l'acier de la rouille. "
        u"Allié au cuivre, il donne le laiton. "_s;
    description[31] = u"Métal proche de l'aluminium. "_s;
    description[32] = u"Métal très cassant. Le germanium sert à réaliser des fibres optiques. "_s;
    description[33] = u"Non métallique. L'arsenic est un poison célèbre. Ses composés sont nocifs. "
        u"Il sert en électronique. "_s;
    description[34] = u"Non métallique. Le sélénium conduit mieux l'électricité à la lumière. "
        u"On le place dans les cellules photoélectriques. "_s;
    description[35] = u"Halogène. "
        u"Le brome est un liquide rouge brun, très toxique, qui dégage des vapeurs suffocantes. "
        u"Il est extrait de l'eau de la mer Morte. "_s;
    description[36] = u"Non métallique. Le krypton est un gaz rare, très peu abondant, utilisé dans des lampes. "_s;
    description[37] = u"Métal alcalin de densité 1,52. "_s;
    description[38] = u"Métal alcalino-terreux blanc. "
        u"Ses sels colorent en rouge vif les feux d'artifice et certaines fusées de détresse. "_s;
    description[39] = u"Métal. "_s;
    description[40] = u"Métal blanc-gris de densité 6,51. "_s;
    description[41] = u"Métal gris assez rare. "_s;
    description[42] = u"Métal blanc et dur. "_s;
    // Half-lives are written with their unit in words: years, hours, days, months or minutes.
    description[43] = u"Métal. Radioactif, période 211 000 ans. "_s;
    description[44] = u"Métal de densité 12,3. "_s;
    description[45] = u"Métal blanc, dur et cassant, de densité 12,4. "_s;
    description[46] = u"Métal blanc et dur qui absorbe l'hydrogène. "_s;
    description[47] = u"Métal blanc et brillant de densité 10,5. "
        u"L'argent est le métal qui conduit le mieux l'électricité et la chaleur. "
        u"Il sert en bijouterie et pour les médailles. "_s;
    description[48] = u"Métal mou bleuâtre de densité 8,6. Le cadmium est très toxique. "
        u"Il protège l'acier de la corrosion et servait beaucoup dans les accumulateurs nickel-cadmium. "_s;
    description[49] = u"Métal blanc. "_s;
    description[50] = u"Métal blanc, brillant, de densité 7,2. "
        u"L'étain sert à produire le fer-blanc des boîtes de conserve et la soudure. "
        u"Allié au cuivre, il forme le bronze. "_s;
    description[51] = u"Métal blanc, cassant, de densité 6,7. "_s;
    description[52] = u"Non métallique. Le tellure est un solide argenté, très cassant. "_s;
    description[53] = u"Halogène. L'iode est un solide violet sombre. "
        u"Dissous dans l'alcool, il sert à désinfecter les écorchures. "_s;
    description[54] = u"Non métallique. Le xénon est un gaz noble. "_s;
    description[55] = u"Métal alcalin mou jaune pâle. "_s;
    description[56] = u"Métal alcalino-terreux blanc argenté. "_s;
    // Lanthanum to lutetium (57 to 71) mostly carry just "Métal. ". Promethium at 61 is the one
    // entry among them that adds its radioactivity and half-life.
    description[57] = u"Métal. "_s;
    description[58] = u"Métal. "_s;
    description[59] = u"Métal. "_s;
    description[60] = u"Métal. "_s;
    description[61] = u"Métal. Radioactif, sa période de demi-vie est de 17,7 ans. "_s;
    description[62] = u"Métal. "_s;
    description[63] = u"Métal. "_s;
    description[64] = u"Métal. "_s;
    description[65] = u"Métal. "_s;
    description[66] = u"Métal. "_s;
    description[67] = u"Métal. "_s;
    description[68] = u"Métal. "_s;
    description[69] = u"Métal. "_s;
    description[70] = u"Métal. "_s;
    description[71] = u"Métal. "_s;
    description[72] = u"Métal rare. "_s;
    description[73] = u"Métal très dur et très dense (densité : 16,6) blanc. "_s;
    description[74] = u"Métal gris noir utilisé pour fabriquer des filaments pour lampes à incandescence. "_s;
    description[75] = u"Métal blanc. "_s;
    description[76] = u"Métal extrait du minerai de platine. "_s;
    description[77] = u"Métal blanc extrêmement dur, résistant à l'action des agents chimiques. "_s;
    description[78] = u"Métal précieux blanc-gris de densité 21,5. Le platine ne se ternit pas. "
        u"Il équipe les pots catalytiques. "_s;
    description[79] = u"Métal précieux jaune brillant de densité 19,3. "
        u"L'or est inaltérable : il ne rouille pas et résiste à presque tous les acides. "
        u"Très malléable, il peut être réduit en feuilles très minces. "
        u"Il sert en bijouterie, en électronique et comme réserve de valeur pour les banques centrales. "_s;
    description[80] = u"Métal blanc, très brillant et liquide dans les CNTP. "
        u"Le mercure était utilisé dans les thermomètres et les baromètres. "
        u"Ses vapeurs sont toxiques. "_s;
    description[81] = u"Métal blanc. "_s;
    description[82] = u"Métal dense (11,3) d'un gris bleuâtre. Le plomb est mou et facile à travailler. "
        u"Il est utilisé dans les batteries des voitures et pour se protéger des rayons X. "
        u"Autrefois, on l'employait pour les canalisations et les peintures, mais il est toxique : "
        u"il cause le saturnisme. "_s;
    description[83] = u"Métal blanc rougeâtre de densité 9,8. "_s;
    // From polonium (84) to lawrencium (103), every entry except uranium (92) states that the
    // element is radioactive and gives its half-life.
    description[84] = u"Métal. Radioactif, sa période de demi-vie est de 124 ans. "_s;
    description[85] = u"Halogène. Radioactif, sa période de demi-vie est de 8,1 heures. Obtenu en 1940. "_s;
    description[86] = u"Non métallique. Le radon est un gaz rare. "
        u"Radioactif, sa période de demi-vie est de 3,82 jours. "_s;
    description[87] = u"Métal alcalin. Radioactif, sa période de demi-vie est de 22,0 minutes. "_s;
    description[88] = u"Métal alcalino-terreux. Radioactif, sa période de demi-vie est de 1 600 ans. "_s;
    description[89] = u"Métal. Radioactif, sa période de demi-vie est de 21,77 ans. "_s;
    description[90] = u"Métal. Radioactif, sa période de demi-vie est de 14 milliards d'années. "_s;
    description[91] = u"Métal. Radioactif, sa période de demi-vie est de 32 760 ans. "_s;
    // Uranium's text is made of six joined pieces, the longest entry among the heavy elements.
    description[92] = u"Métal. "
        u"C'est l'élément chimique de plus grand numéro atomique existant naturellement sur Terre. "
        u"L'uranium est utilisé dans les centrales nucléaires pour produire de la chaleur, destinée "
        u"à la production d'électricité. "
        u"Les sels d'uranyle sont connus depuis longtemps. "
        u"Les verriers les utilisaient pour la fabrication de verres fluorescents. "_s;
    description[93] = u"Métal. Radioactif, sa période de demi-vie est de 2,1 millions d'années. "_s;
    description[94] = u"Métal. Radioactif, sa période de demi-vie est de 80 millions d'années. "_s;
    description[95] = u"Métal. Radioactif, sa période de demi-vie est de 7 370 ans. "_s;
    description[96] = u"Métal. Radioactif, sa période de demi-vie est de 16 millions d'années. "_s;
    description[97] = u"Métal. Radioactif, sa période de demi-vie est de 1 380 ans. "_s;
    description[98] = u"Métal. Radioactif, sa période de demi-vie est de 898 ans. "_s;
    description[99] = u"Métal. Radioactif, sa période de demi-vie est de 16 mois. "_s;
    description[100] = u"Métal. Radioactif, sa période de demi-vie est de 100 jours. "_s;
    description[101] = u"Métal. Radioactif, sa période de demi-vie est de 51,5 jours. "_s;
    description[102] = u"Métal. Radioactif, sa période de demi-vie est de 58 minutes. "_s;
    description[103] = u"Métal. Radioactif, sa période de demi-vie est de 3,6 heures. "_s;
}

} // namespace Module1
