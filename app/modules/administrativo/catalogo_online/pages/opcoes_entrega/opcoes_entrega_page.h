#pragma once

#include <QList>
#include <QWidget>
#include <memory>
#include <utility>

#include "app/modules/administrativo/catalogo_online/pages/opcoes_entrega/controllers/opcoes_entrega_controller.h"

class QCheckBox;

// "Opções de Entrega": pickup, delivery and eating in, each ticked or not, and "Taxas de
// entrega", which only delivery enables. Saved with the app bar's check; leaving after a change
// asks.
class OpcoesEntregaPage : public QWidget {
    Q_OBJECT
public:
    // The page edits a copy of `config`.
    OpcoesEntregaPage(std::shared_ptr<OpcoesEntregaController> controller, const ConfiguracaoCatalogoStore& config,
                      QWidget* parent = nullptr);

    OpcoesEntregaController& controller() const { return *controller_; }

private:
    void refresh();

    std::shared_ptr<OpcoesEntregaController> controller_;
    QList<std::pair<EnumOpcaoEntrega, QCheckBox*>> opcoes_;
    QCheckBox* taxas_;
};
