/*
 * Holds the text matching behind menu searches and the filter that narrows groups with it. Both
 * sides of a title or subtitle comparison go through fold, so case and accents don't count.
 * MenuGrupo::filtrar splits the search into words and keeps the entries for which searchAll
 * accepts every one.
 */
#include "app/shared/components/menus/menu_item.h"

#include <algorithm>

namespace menu_item {

// Each character becomes exactly one: "É" decomposes to "E" plus an accent, and only the "E" is
// kept. MenuTextWidget relies on this, as it uses positions found in the folded text to cut the
// original.
QString semAcentos(const QString& text, bool lower) {
    QString folded;
    folded.reserve(text.size());
    for (QChar c : text) {
        const QString decomposed = QString(c).normalized(QString::NormalizationForm_D);
        const QChar base = decomposed.isEmpty() ? c : decomposed.at(0);
        folded += lower ? base.toLower() : base;
    }
    return folded;
}

}  // namespace menu_item

QString MenuItem::fold(const QString& text) { return menu_item::semAcentos(text, true); }

QString MenuItem::semAcentos(const QString& text) { return menu_item::semAcentos(text, false); }

bool MenuItem::searchAll(const QString& word) const {
    return searchTitle(word) || searchSubTitle(word) || searchHabilitado(word);
}

bool MenuItem::searchTitle(const QString& word) const { return fold(title).contains(fold(word)); }

// A word has to lie within one line; it is not looked for across two.
bool MenuItem::searchSubTitle(const QString& word) const {
    if (!subTitle) return false;
    const QString folded = fold(word);
    for (const QString& line : *subTitle) {
        if (fold(line).contains(folded)) return true;
    }
    return false;
}

// The test runs from the typed word to the list, so a beginning is enough: "ativ" is part of
// "ativado" and finds the enabled entries. For a disabled entry the result is false either way.
bool MenuItem::searchHabilitado(const QString& word) const {
    static const QStringList kWords{"habilitado", "habilitada", "ativado", "ativada",
                                    "ativo",      "ativa",      "configurado", "configurada"};
    const QString lowered = word.toLower();
    for (const QString& enabledWord : kWords) {
        if (enabledWord.contains(lowered)) return habilitado;
    }
    return false;
}

bool MenuGrupo::isEmpty() const {
    for (const MenuItem& item : items) {
        if (item.visible) return false;
    }
    return true;
}

QStringList MenuGrupo::palavras(const std::optional<QString>& search) {
    if (!search || search->isEmpty()) return {};
    return search->split(QLatin1Char(' '));
}

QList<MenuGrupo> MenuGrupo::filtrar(const QList<MenuGrupo>& grupos, const std::optional<QString>& search,
                                    bool grupoPeloTitulo) {
    // A blank search returns the list untouched, hidden and empty groups included; MenuGrupoWidget
    // gives those no space.
    if (!search || search->trimmed().isEmpty()) return grupos;
    QStringList words = palavras(search);
    // Every text contains the empty word, so one left in would make any group title match below.
    words.removeIf([](const QString& word) { return word.trimmed().isEmpty(); });
    QList<MenuGrupo> display;
    for (const MenuGrupo& grupo : grupos) {
        if (!grupo.visible || grupo.isEmpty()) continue;
        // Invisible entries stay in the running: the group display skips them.
        QList<MenuItem> kept = grupo.items;
        // Each pass removes the entries lacking one word. For "café ativo", an entry titled "Cafe"
        // without subtitle passes the first word by its title and the second only if habilitado is
        // set.
        for (const QString& word : words) {
            kept.removeIf([&word](const MenuItem& item) { return !item.searchAll(word); });
        }
        if (!kept.isEmpty()) {
            display.append(MenuGrupo{grupo.title, true, kept});
            continue;
        }
        if (!grupoPeloTitulo || !grupo.title) continue;
        const QString title = MenuItem::fold(*grupo.title);
        if (std::any_of(words.begin(), words.end(),
                        [&title](const QString& word) { return title.contains(MenuItem::fold(word)); }))
            display.append(grupo);
    }
    return display;
}
