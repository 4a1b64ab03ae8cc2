#include "app/modules/administrativo/operadores/submodules/log_autenticacao/components/menu_filtro_log_autenticacao.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "app/modules/administrativo/dispositivo_cliente/controllers/dispositivo_cliente_busca_controller.h"
#include "app/modules/administrativo/operadores/dtos/operador_dto.h"
#include "app/shared/components/busca/busca_widget.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/date_time/date_time_form_field_widget.h"
#include "app/shared/components/date_time/periodo_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/router/modular.h"
#include "app/shared/time/clock.h"

MenuFiltroLogAutenticacao::MenuFiltroLogAutenticacao(std::shared_ptr<LogAutenticacaoController> controller,
                                                     OnFiltrar onFiltrar, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), onFiltrar_(std::move(onFiltrar)) {
    setObjectName(QStringLiteral("MenuFiltroLogAutenticacao"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 16, 16, 16);
    outer->setSpacing(8);
    auto* titulo = new QLabel(QStringLiteral("Filtros"));
    titulo->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 600;"));
    outer->addWidget(titulo);

    form_ = new FormWidget;
    auto* coluna = new QVBoxLayout(form_);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(4);
    // A period takes in the whole of its last day.
    periodo_ = new PeriodoWidget(
        [this](const std::optional<QDate>& inicial) {
            filtro_.dataHoraInicial = inicial ? QDateTime(*inicial, QTime(0, 0)) : QDateTime();
        },
        [this](const std::optional<QDate>& final) {
            filtro_.dataHoraFinal = final ? QDateTime(*final, QTime(23, 59, 59, 999)) : QDateTime();
        });
    const QDate hoje = Clock::current().now().date();
    periodo_->campoInicial()->updateDate(hoje);
    periodo_->campoFinal()->updateDate(hoje);
    coluna->addWidget(periodo_);

    const auto busca = [](const QString& label, const QString& key, std::function<void()> onTap,
                          std::function<void()> onClear) {
        return new BuscaWidget({.label = label, .onTap = std::move(onTap), .onClear = std::move(onClear), .key = key});
    };
    operador_ = busca(QStringLiteral("Operador"), QStringLiteral("FiltroOperador"), [this] { escolherOperador(false); },
                      [this] {
                          filtro_.idOperadorLogado.clear();
                          operador_->setText(QString());
                      });
    autorizador_ = busca(QStringLiteral("Autorizador"), QStringLiteral("FiltroAutorizador"),
                         [this] { escolherOperador(true); },
                         [this] {
                             filtro_.idOperadorAutorizador.clear();
                             autorizador_->setText(QString());
                         });
    dispositivo_ = busca(QStringLiteral("Dispositivo"), QStringLiteral("FiltroDispositivo"), [this] { escolherDispositivo(); },
                         [this] {
                             filtro_.idDispositivo.clear();
                             dispositivo_->setText(QString());
                         });
    coluna->addWidget(operador_);
    coluna->addWidget(autorizador_);
    coluna->addWidget(dispositivo_);
    negadas_ = new QCheckBox(QStringLiteral("Mostrar tentativas de autorização negadas"));
    negadas_->setObjectName(QStringLiteral("MostrarTentativasNegadas"));
    negadas_->setChecked(controller_->mostrarTentativasNegadas());
    connect(negadas_, &QCheckBox::toggled, this, [this](bool marcado) { controller_->setMostrarTentativasNegadas(marcado); });
    coluna->addWidget(negadas_);
    outer->addWidget(form_);
    outer->addStretch(1);

    ButtonWidgetOptions look;
    look.key = QStringLiteral("Filtrar");
    outer->addWidget(new ButtonWidget([this] { filtrar(); }, QStringLiteral("Filtrar"), look));
}

QCoro::Task<> MenuFiltroLogAutenticacao::escolherOperador(bool autorizador) {
    QPointer<MenuFiltroLogAutenticacao> self(this);
    try {
        const RouteAnswer escolhido = co_await Modular::instance().pushNamed(QStringLiteral("/operador/buscar"));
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
        const RouteAnswer escolhido = co_await Modular::instance().pushNamed(QStringLiteral("/log_autenticacao/dispositivo"));
        if (!self || !escolhido || !escolhido->canConvert<DispositivoClienteDto>()) co_return;
        const DispositivoClienteDto dispositivo = escolhido->value<DispositivoClienteDto>();
        filtro_.idDispositivo = dispositivo.idDispositivo;
        dispositivo_->setText(DispositivoClienteBuscaController::nome(dispositivo));
    } catch (...) {
        if (self) ErrorDialog::show(this, std::current_exception());
    }
}

void MenuFiltroLogAutenticacao::filtrar() {
    if (!form_->validate()) {
        form_->setAutovalidate(true);
        return;
    }
    form_->save();
    if (onFiltrar_) onFiltrar_(filtro_);
}
