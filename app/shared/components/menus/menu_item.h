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
    // Without accents, one character for one, capitals kept.
    static QString semAcentos(const QString& text);
};

struct MenuGrupo {
    std::optional<QString> title{};
    bool visible = true;
    QList<MenuItem> items{};

    // No entry is visible.
    bool isEmpty() const;

    // A menu search split at every single space; the empty words of repeated spaces stay and
    // every use skips them. Empty without a search.
    static QStringList palavras(const std::optional<QString>& search);
    // The groups a menu shows for `search`: all of them while it is blank; otherwise each
    // visible, non-empty group narrowed to the entries that match every word. With
    // `grupoPeloTitulo`, a group none of whose entries match stays whole when its title holds
    // any one of the words, so the group's name finds the group.
    static QList<MenuGrupo> filtrar(const QList<MenuGrupo>& grupos, const std::optional<QString>& search,
                                    bool grupoPeloTitulo = false);
};
