#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "app/modules/administrativo/catalogo_online/pages/opcoes_pedido/controllers/opcoes_pedido_controller.h"

class QCheckBox;
class QVBoxLayout;
class ScaffoldForm;
struct ScaffoldFormOptions;

// The frame both "Opções de Pedido" pages share: the saving frame titled "Opções de Pedido"
// (its confirm button saves under "Salvando opções de pedido..."; leaving after a change asks
// first), the page's own options in one card, then the device that receives the orders and
// the note that it receives both channels' orders.
class OpcoesPedidoPage : public QWidget {
    Q_OBJECT
public:
    ScaffoldForm* scaffold() const { return scaffold_; }

protected:
    explicit OpcoesPedidoPage(std::shared_ptr<OpcoesPedidoController> controller, QWidget* parent = nullptr);

    // Builds the page around `opcoes`; `primeiro` and `segundo` are the channels named in the
    // note, this page's first.
    void montar(const QList<QWidget*>& opcoes, const QString& primeiro, const QString& segundo, ScaffoldFormOptions options);
    // A check box and its description under it; `acao` gets the new value once the option was
    // accepted, after which the visit counts as changed.
    QCheckBox* opcao(const QString& titulo, const QString& descricao, std::function<void(bool)> acao, QWidget** linha);
    // The options follow the settings.
    virtual void refresh() = 0;

    std::shared_ptr<OpcoesPedidoController> controller_;

private:
    void montarDispositivos();

    ScaffoldForm* scaffold_ = nullptr;
    QVBoxLayout* dispositivos_ = nullptr;
};
