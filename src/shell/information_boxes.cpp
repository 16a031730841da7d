/*
 * Holds the seven fixed-text boxes that entries of the main window's menu bar show, as a table of
 * records: the menu entry that triggers a box, its title, its style and its lines. The main window
 * walks this table once, in its constructor, and hooks each record's entry to a message box built
 * from that record, so a new record also needs a matching entry in that window's menu bar.
 */
#include "shell/information_boxes.h"

namespace ondivar::shell {

// Each record's entry names an item that the main window's menu bar declares; the conventions box
// uses the exclamation style, and the other six use the information style.
const std::vector<InformationBox>& informationBoxes() {
    // Built on the first call as a function-local static and never changed afterwards, so the
    // table lives until the program ends; the main window's handlers keep references to its
    // records and rely on this. Empty strings are empty lines of a box's list, and one conventions
    // line ends in 65 spaces appended as a string.
    static const std::vector<InformationBox> boxes = {
        {"MnuConvent", "Ondivar 96 v. 1.00. - Convention.", ui::BoxStyle::exclamation,
         {
             "Les mots entre guillemets («») te reportes à la consultation du «Dico» pour leur signification.",
             "Le signe «×» remplace le signe équivalent «·».",
             "Le signe «÷» remplace le signe équivalent «/».",
             "L'égalité des côtés est symbolisée par une même quantité de petits traits." + std::string(65, ' '),
             "",
             "Couleurs :",
             "Les côtés sont de couleur rouge.",
             "Les diagonales sont de couleur bleu.",
             "Les médiatrices sont de couleur blanc.",
             "Les hauteurs sont de couleur vert.",
             "Les médianes sont de couleur cyan (bleu clair).",
         }},
        {"MnuProg", "Ondivar 96 v. 1.00 {32 bits}.", ui::BoxStyle::information,
         {
             "Cette édition pour le système 32 bits est le double des éditions précédentes, en mode texte "
             "(qui n'existent plus) et pour le système 16 bits.",
             "Les éditions précédentes ont été écrites dans un langage compilé, celle-ci dans un langage "
             "visuel à événements.",
             "",
             "Je souhaite qu'il te plaises.",
             "",
             "N.B. : Bien entendu les valeurs numériques ont changées, sinon se serait trop facile.",
             "",
             "P.S. : tous commentaires, suggestions, participations sont les bienvenus.",
             "",
             "                   «Brelune» 1996, tous droits réservés.",
         }},
        {"MnuContenu", "Ondivar 96 v. 1.00. - Contenu.", ui::BoxStyle::information,
         {
             "«Ondivar 96» contient pour l'EAO, un écran minimum de cours par sujet.",
             "Un bouton «Dico» pour la définition des mots à l'écran.",
             "",
             "Pour le QCM, au minimum un écran de questions et au maximum quatre par sujet ;",
             "ceux-ci comportent chacun quatre réponses dont une seule est vraie.",
             "",
             "Un bouton «Au secours !» pour l'aide immédiate.",
             "Un bouton «Unités» qui montre un tableau d'unités.",
             "Un bouton «Calcul» qui charge la calculatrice.",
             "",
             "Amuses-toi bien.",
         }},
        {"MnuBrelune", " Ondivar 96 v. 1.00. - Brelune.", ui::BoxStyle::information,
         {
             "Le sigle «Brelune» représente mon activité.",
             "",
             "Celui-ci est l'abréviation de «BRanché En Ligne sur Un Nouvel Écran», ",
             "car à l'époque, j'étais plutôt son esclave.",
             "Je travaillais plus que lui.",
             "Mais, je crois bien que c'est toujours ainsi aujourd'hui !",
             "Et, pour vous ?",
         }},
        {"MnuCopyrit", " Ondivar 96 v. 1.00. - Droits d'auteur.", ui::BoxStyle::information,
         {
             "Le langage de programmation et le système d'exploitation qui ont servi à écrire «Ondivar 96»",
             "sont Copyright et Trademark de leurs éditeurs :",
             "ces droits et ces marques déposées leur appartiennent.",
             "",
             "«Ondivar» en mode texte, «Ondivar» 16 bits et «Ondivar 96»",
             "sont des logiciels «Brelune» dont l'auteur garde tous les droits :",
             "on ne les copie, ne les diffuse ni ne les modifie sans son accord.",
             "",
             "Copyright : droits d'auteur ; Trademark : marque déposée.",
         }},
        {"MnuOrvane", " Ondivar 96 v. 1.00. - L'Orvane.", ui::BoxStyle::information,
         {
             "L'Orvane, association des auteurs de logiciels éducatifs.",
             "",
             "Pour plus de renseignements, veuillez lire le texte (sous \"DOS\") dans le répertoire «Orvane».",
         }},
        {"MnuBelmor", " Ondivar 96 v. 1.00. - Le «Belmor».", ui::BoxStyle::information,
         {
             "Le Belmor, association des utilisateurs de logiciels éducatifs.",
             "",
             "Pour plus de renseignements, veuillez lire le texte (sous \"DOS\") dans le répertoire «Belmor».",
         }},
    };
    // Returns a reference, not a copy, so every caller sees the same records at the same
    // addresses.
    return boxes;
}

}  // namespace ondivar::shell
