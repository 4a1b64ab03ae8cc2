#pragma once

#include <QCoroTask>
#include <QString>
#include <QVariantMap>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/controllers/entrada_manual_cadastro_controller.h"
#include "app/shared/router/route_result.h"

class QVBoxLayout;
class QStackedWidget;
class QToolButton;

// "Entrada manual": a new entry, or the stored one of `id`, with its lines beside the add
// panel when the page is wider than 720 and alone (the panel as a dialog) otherwise; a
// stored entry can be deleted. "Gerência de custos" hands the entry on to cost management,
// whose finished entry goes to the list before the page closes. Leaving after a change asks
// first.
class EntradaManualCadastroPage : public QWidget {
    Q_OBJECT
public:
    // Opens a route of this module on top with its arguments and gives back its answer.
    using AbrirRota = std::function<RouteResult(const QString& path, const QVariantMap& data)>;
    static constexpr int kLarguraMinimaLarga = 720;

    // Without `abrirRota` the routes open through the module router.
    EntradaManualCadastroPage(std::shared_ptr<EntradaManualCadastroController> controller, std::optional<QString> id,
                              AbrirRota abrirRota = {}, QWidget* parent = nullptr);

    EntradaManualCadastroController& controller() const { return *controller_; }

    QCoro::Task<> gerenciaCustos();
    QCoro::Task<> del();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<> carregar();
    void dispor();
    void mostrar();
    QCoro::Task<> sair(bool didPop);
    void fechar();

    std::shared_ptr<EntradaManualCadastroController> controller_;
    std::optional<QString> id_;
    AbrirRota abrirRota_;
    bool iniciado_ = false;
    bool fechada_ = false;
    std::optional<bool> larga_;
    QToolButton* excluir_;
    QStackedWidget* corpo_;
    QWidget* conteudo_;
    QVBoxLayout* conteudoLayout_;
    QWidget* disposicao_ = nullptr;
};
