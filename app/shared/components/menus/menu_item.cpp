#include "app/shared/components/menus/menu_item.h"

QString MenuItem::fold(const QString& text) {
    QString folded;
    folded.reserve(text.size());
    for (QChar c : text) {
        const QString decomposed = QString(c).normalized(QString::NormalizationForm_D);
        folded += (decomposed.isEmpty() ? c : decomposed.at(0)).toLower();
    }
    return folded;
}

bool MenuItem::searchAll(const QString& word) const {
    return searchTitle(word) || searchSubTitle(word) || searchHabilitado(word);
}

bool MenuItem::searchTitle(const QString& word) const { return fold(title).contains(fold(word)); }

bool MenuItem::searchSubTitle(const QString& word) const {
    if (!subTitle) return false;
    const QString folded = fold(word);
    for (const QString& line : *subTitle) {
        if (fold(line).contains(folded)) return true;
    }
    return false;
}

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
