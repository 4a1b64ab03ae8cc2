#pragma once

#include <QCoroTask>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "app/modules/administrativo/catalogo_online/pages/catalogo_online/canal_catalogo_controller.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/menus/menu_item.h"

class QCheckBox;
class QStackedWidget;
class QVBoxLayout;
class SubdominioWidget;

// The frame both channel hubs share: the title, the loading indicator until the first read
// ends, then one card with the channel's switch, its public address (while it has a sub-domain)
// and the entries the hub lists. The switch
// saves only through its flow (the base, the sub-domain, the closed-store question for the
// catalogue, then the save under "Habilitando..." or "Desabilitando..."); until a save
// succeeds it shows what the configuration holds.
class CanalCatalogoPage : public QWidget {
    Q_OBJECT
public:
    CanalCatalogoController& controller() const { return *controller_; }

    // The switch's handler, `valor` its new position.
    QCoro::Task<> habilitarChanged(bool valor);

protected:
    CanalCatalogoPage(std::shared_ptr<CanalCatalogoController> controller, QWidget* parent = nullptr);

    // The hub's entries, in order, as the state shows now.
    virtual QList<MenuItem> entradas() = 0;
    // Starts the page's first read; called by the concrete page once it is built.
    void iniciar();

    // An entry that starts `acao`: its failure is shown over the page when `mostrarFalha`, else
    // it goes to the log as a failure nobody waited for.
    MenuItem entrada(const QString& titulo, AppIcons::Icon icone, std::optional<QString> subtitulo,
                     std::function<QCoro::Task<>()> acao, bool mostrarFalha = false);

private:
    void refresh();
    QCoro::Task<> carregar();

    std::shared_ptr<CanalCatalogoController> controller_;
    QStackedWidget* pilha_;
    QCheckBox* habilitar_;
    SubdominioWidget* subdominio_;
    QVBoxLayout* entradasLayout_;
    QWidget* entradas_ = nullptr;
    // What the rows of `entradas_` show, as `refresh` compares it.
    QStringList mostrado_;
};
