/*
 * Builds the filter form and gathers its choices in `filtro_`. The ids are written there as soon
 * as an operator or device is picked and emptied when its field is cleared, while the period is
 * read only when the form is applied. The refused-requests choice takes another way: it goes
 * straight to the controller, which adds it to the filter at the next read. Applying the form
 * passes `filtro_` to the callback given at construction.
 */
#include "app/modules/administrativo/operadores/submodules/log_autenticacao/components/menu_filtro_log_autenticacao.h"

#include <QCheckBox>
#include <QPointer>
#include <QVBoxLayout>

#include "app/modules/administrativo/dispositivo_cliente/components/dispositivo_busca/dispositivo_busca_widget_controller.h"
#include "app/modules/administrativo/dispositivo_cliente/controllers/dispositivo_cliente_busca_controller.h"
#include "app/modules/administrativo/operadores/dtos/operador_dto.h"
#include "app/shared/components/busca/busca_widget.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/router/modular.h"

MenuFiltroLogAutenticacao::MenuFiltroLogAutenticacao(std::shared_ptr<LogAutenticacaoController> controller,
                                                     OnFiltrar onFiltrar, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), onFiltrar_(std::move(onFiltrar)) {
    setObjectName(QStringLiteral("MenuFiltroLogAutenticacao"));
    periodo_ = new FiltroPeriodoController(this);
    periodo_->setHoje();

    // The clear callbacks below empty just the id of their own field, so the next filter keeps the
    // other choices.
    const auto busca = [](const QString& label, const QString& key, std::function<void()> onTap,
                          std::function<void()> onClear) {
        return new BuscaWidget({.label = label, .onTap = std::move(onTap), .onClear = std::move(onClear), .key = key});
    };
    // The task returned is dropped, so the search runs on by itself and has to deal with its own
    // errors.
    operador_ = busca(QStringLiteral("Operador"), QStringLiteral("FiltroOperador"), [this] { escolherOperador(false); },
                      [this] { filtro_.idOperadorLogado.clear(); });
    autorizador_ = busca(QStringLiteral("Autorizador"), QStringLiteral("FiltroAutorizador"),
                         [this] { escolherOperador(true); }, [this] { filtro_.idOperadorAutorizador.clear(); });
    dispositivo_ = busca(QStringLiteral("Dispositivo"), QStringLiteral("FiltroDispositivo"), [this] { escolherDispositivo(); },
                         [this] { filtro_.idDispositivo.clear(); });
    negadas_ = new QCheckBox(QStringLiteral("Mostrar tentativas de autorização negadas"));
    negadas_->setObjectName(QStringLiteral("MostrarTentativasNegadas"));
    // Set before the signal is connected, so showing the controller's current choice does not
    // write it back.
    negadas_->setChecked(controller_->mostrarTentativasNegadas());
    connect(negadas_, &QCheckBox::toggled, this, [this](bool marcado) { controller_->setMostrarTentativasNegadas(marcado); });

    painel_ = new FiltrosWidget({new FiltroPeriodoWidget(periodo_), operador_, autorizador_, dispositivo_, negadas_},
                                [this] { filtrar(); }, FiltrosWidget::Orientation::landscape, {});
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(painel_);
}

void MenuFiltroLogAutenticacao::setOrientation(FiltrosWidget::Orientation orientation, std::function<void()> onFechar) {
    painel_->setOrientation(orientation);
    // Applying the filters closes the form only in portrait, where it covers the list; in
    // landscape it stays beside it.
    painel_->setPopOnAplicarFiltrosPressed(orientation == FiltrosWidget::Orientation::portrait);
    painel_->setOnFechar(std::move(onFechar));
}

QCoro::Task<> MenuFiltroLogAutenticacao::escolherOperador(bool autorizador) {
    // The form may be destroyed while the search page is open. The coroutine then resumes with a
    // dangling `this`, so `self` is tested before any member is touched, in the handler too.
    QPointer<MenuFiltroLogAutenticacao> self(this);
    try {
        const RouteAnswer escolhido = co_await Modular::instance().pushNamed(QStringLiteral("/operador/buscar"));
        // Leaving the search page without a choice, or with an answer of another type, keeps the
        // earlier operator.
        if (!self || !escolhido || !escolhido->canConvert<OperadorDto>()) co_return;
        const OperadorDto operador = escolhido->value<OperadorDto>();
        const QString id = operador.base ? operador.base->id : QString();
        (autorizador ? filtro_.idOperadorAutorizador : filtro_.idOperadorLogado) = id;
        (autorizador ? autorizador_ : operador_)->setText(operador.nome);
    } catch (...) {
        if (self) ErrorDialog::show(this, std::current_exception());
    }
}

QCoro::Task<> MenuFiltroLogAutenticacao::escolherDispositivo() {
    QPointer<MenuFiltroLogAutenticacao> self(this);
    try {
        const RouteAnswer escolhido = co_await Modular::instance().pushNamed(DispositivoBuscaWidgetController::kRotaBusca);
        if (!self || !escolhido || !escolhido->canConvert<DispositivoClienteDto>()) co_return;
        const DispositivoClienteDto dispositivo = escolhido->value<DispositivoClienteDto>();
        filtro_.idDispositivo = dispositivo.idDispositivo;
        dispositivo_->setText(DispositivoClienteBuscaController::nome(dispositivo));
    } catch (...) {
        // Nobody awaits this task, so an exception let out here would not reach the user.
        if (self) ErrorDialog::show(this, std::current_exception());
    }
}

void MenuFiltroLogAutenticacao::filtrar() {
    // A bound the period lacks becomes an invalid QDateTime, which also overwrites the bound left
    // by the previous filter.
    filtro_.dataHoraInicial = periodo_->dataHoraInicial().value_or(QDateTime());
    filtro_.dataHoraFinal = periodo_->fimDaConsulta().value_or(QDateTime());
    if (onFiltrar_) onFiltrar_(filtro_);
}
