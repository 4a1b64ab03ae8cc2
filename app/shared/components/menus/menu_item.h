#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

// One entry of a menu (settings, reports). The icon and trailing pieces are made when the
// entry is drawn, so the record can be drawn again after a search.
struct MenuItem {
    QString key{};
    std::function<QWidget*()> icon{};
    QString title{};
    std::optional<QStringList> subTitle{};
    bool visible = true;
    // Receives the piece it was tapped on.
    std::function<void(QWidget*)> onTap{};
    std::function<QWidget*()> trailing{};
    // The feature behind the entry is enabled (found by searching "habilitado", "ativo"…).
    bool habilitado = false;

    bool searchAll(const QString& word) const;
    bool searchTitle(const QString& word) const;
    bool searchSubTitle(const QString& word) const;
    bool searchHabilitado(const QString& word) const;

    // Lower case without accents, one character for one, as menu searches compare texts.
    static QString fold(const QString& text);
};

struct MenuGrupo {
    std::optional<QString> title{};
    bool visible = true;
    QList<MenuItem> items{};

    // No entry is visible.
    bool isEmpty() const;
};
