#pragma once

#include <functional>

#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/widgets/tappable_frame.h"

class QLabel;
class MenuItemHabilitadoWidget;

// One entry of the kiosk settings: icon, title, optional subtitle, the "habilitado" badge
// after the title, and a trailing element (a forward arrow unless one is given). Disabled, its
// icon and texts turn grey and a tap does nothing. The entry's key is its title.
class ItemConfigAutoatendimento : public TappableFrame {
    Q_OBJECT
public:
    ItemConfigAutoatendimento(AppIcons::Icon icone, const QString& titulo, std::function<void()> tocar,
                              QWidget* parent = nullptr);

    // An empty subtitle hides it.
    void setSubtitulo(const QString& subtitulo);
    void setHabilitadoBadge(bool visivel);
    // Replaces the arrow; none puts the arrow back.
    void setTrailing(QWidget* trailing);
    void setDesabilitado(bool desabilitado);

    QString subtitulo() const;
    bool desabilitado() const { return desabilitado_; }

private:
    void pintar();

    AppIcons::Icon icone_;
    std::function<void()> tocar_;
    QLabel* iconeLabel_;
    QLabel* titulo_;
    QLabel* subtitulo_;
    MenuItemHabilitadoWidget* badge_;
    QLabel* seta_;
    QWidget* trailing_ = nullptr;
    bool desabilitado_ = false;
};
