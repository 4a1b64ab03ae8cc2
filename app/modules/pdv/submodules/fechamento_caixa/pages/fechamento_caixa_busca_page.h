#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "app/modules/pdv/submodules/fechamento_caixa/controllers/fechamento_caixa_busca_controller.h"

class QListWidget;
class QStackedWidget;

// "Totais em caixa" of the reports menu: "Selecione um dispositivo" over the company's devices,
// or, with nothing to choose, this device's read-only totals in its place.
class FechamentoCaixaBuscaPage : public QWidget {
    Q_OBJECT
public:
    // How the page leaves: replacing itself, or opening the chosen totals on top.
    struct Navegacao {
        std::function<void(const FechamentoCaixaBuscaController::Destino&)> substituir;
        std::function<void(const FechamentoCaixaBuscaController::Destino&)> abrir;
    };

    FechamentoCaixaBuscaPage(std::shared_ptr<FechamentoCaixaBuscaController> controller, Navegacao navegacao,
                             QWidget* parent = nullptr);

    QListWidget* lista() const { return lista_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void atualizar();

    std::shared_ptr<FechamentoCaixaBuscaController> controller_;
    Navegacao navegacao_;
    bool carregado_ = false;
    QStackedWidget* corpo_;
    QListWidget* lista_;
};
