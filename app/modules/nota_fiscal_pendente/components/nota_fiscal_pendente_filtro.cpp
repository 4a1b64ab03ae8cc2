/*
 * Builds the panel once and passes choices on in two ways. The display radio buttons write to the
 * controller as soon as they are clicked, while period, series and device stay in their own
 * controls until aplicar collects them and runs the callback. The device combo mirrors the
 * controller's list with one extra entry in front, an offset that refresh creates and aplicar
 * undoes, so the two must change together.
 */
#include "app/modules/nota_fiscal_pendente/components/nota_fiscal_pendente_filtro.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/modules/administrativo/dispositivo_cliente/controllers/dispositivo_cliente_busca_controller.h"
#include "app/modules/nota_fiscal_pendente/controllers/nota_fiscal_pendente_controller.h"
#include "app/shared/components/filtros/filtro_numerico/filtro_numerico_widget.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_widget.h"
#include "app/shared/components/filtros/filtros_widget.h"
#include "app/shared/components/form_fields/numeric_up_down_form_field_widget.h"

namespace {
QLabel* nota_pendente_rotulo(const QString& texto) {
    auto* label = new QLabel(texto);
    label->setStyleSheet(QStringLiteral("font-weight: 600;"));
    return label;
}
}  // namespace

NotaFiscalPendenteFiltro::NotaFiscalPendenteFiltro(std::shared_ptr<NotaFiscalPendenteController> controller,
                                                   std::function<void()> filtrar, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), filtrar_(std::move(filtrar)) {
    setObjectName(QStringLiteral("FiltroNotasPendentes"));
    // Both filter controllers are children of the panel, because aplicar reads them long after the
    // constructor has returned.
    periodo_ = new FiltroPeriodoController(this);
    serieFiltro_ = new FiltroNumericoController(this);

    auto* dispositivo = new QWidget;
    auto* dispositivoColuna = new QVBoxLayout(dispositivo);
    dispositivoColuna->setContentsMargins(0, 0, 0, 0);
    dispositivoLabel_ = new QLabel(QStringLiteral("Dispositivo"));
    dispositivoLabel_->setStyleSheet(QStringLiteral("font-weight: 600;"));
    dispositivo_ = new QComboBox;
    dispositivo_->setObjectName(QStringLiteral("Dispositivo"));
    dispositivoColuna->addWidget(dispositivoLabel_);
    dispositivoColuna->addWidget(dispositivo_);

    auto* exibicao = new QWidget;
    auto* exibicaoColuna = new QVBoxLayout(exibicao);
    exibicaoColuna->setContentsMargins(0, 0, 0, 0);
    exibicaoColuna->addWidget(nota_pendente_rotulo(QStringLiteral("Opções")));
    auto* grupo = new QButtonGroup(this);
    const QList<std::pair<QString, FiltroExibicaoNotas>> opcoes{
        {QStringLiteral("Mostrar todas"), FiltroExibicaoNotas::Todas},
        {QStringLiteral("Somente arquivadas"), FiltroExibicaoNotas::SomenteArquivadas},
        {QStringLiteral("Somente não arquivadas"), FiltroExibicaoNotas::SomenteNaoArquivadas},
    };
    for (const auto& [texto, filtro] : opcoes) {
        auto* radio = new QRadioButton(texto);
        radio->setObjectName(texto);
        // Checked before the signal is connected, so building the panel does not write the filter
        // back to the controller.
        radio->setChecked(controller_->filtro() == filtro);
        grupo->addButton(radio);
        // A click toggles two buttons, the one losing the mark and the one gaining it; the test on
        // marcado lets only the second set the filter. The value is copied into the lambda because
        // the list of options ends with the constructor.
        connect(radio, &QRadioButton::toggled, this, [this, filtro = filtro](bool marcado) {
            if (marcado) controller_->setFiltro(filtro);
        });
        // Its own width only: a radio button reacts to clicks on its box and text alone.
        exibicaoColuna->addWidget(radio, 0, Qt::AlignLeft);
    }

    auto* serie = new FiltroNumericoWidget(serieFiltro_, {.titulo = QStringLiteral("Série"), .maximo = 999});
    serie_ = serie->campo();
    painel_ = new FiltrosWidget({new FiltroPeriodoWidget(periodo_), serie, dispositivo, exibicao}, [this] { aplicar(); },
                                FiltrosWidget::Orientation::landscape, {});
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(painel_);
    // Comes last because it needs the device label and combo to exist.
    refresh();
}

void NotaFiscalPendenteFiltro::refresh() {
    // With a single device, or a list tied to the current one, there is nothing to choose.
    const bool mostrar = !controller_->somenteDispositivoAtual() && controller_->dispositivos().size() > 1;
    dispositivoLabel_->setVisible(mostrar);
    dispositivo_->setVisible(mostrar);
    // Equal counts mean the combo is taken as filled, which keeps the user's choice across
    // refreshes: three devices need four entries. A new combo has zero entries, so even an empty
    // device list gets its first one.
    if (dispositivo_->count() == controller_->dispositivos().size() + 1) return;
    dispositivo_->clear();
    dispositivo_->addItem(QStringLiteral("Todos os dispositivos"));
    for (const DispositivoClienteDto& d : controller_->dispositivos())
        dispositivo_->addItem(DispositivoClienteBuscaController::nome(d), d.idDispositivo);
}

void NotaFiscalPendenteFiltro::aplicar() {
    // An open end of the period is passed as a null QDateTime.
    controller_->setPeriodo(periodo_->dataHoraInicial().value_or(QDateTime()),
                            periodo_->fimDaConsulta().value_or(QDateTime()));
    controller_->setSerieFiltro(serieFiltro_->valor());
    std::optional<DispositivoClienteDto> escolhido;
    // isHidden looks at the combo's own flag, not at whether the panel is on screen. A combo
    // hidden by refresh gives no device even if an entry is still current. Entry 0 is all devices,
    // and entry 2 takes the device at index 1.
    if (!dispositivo_->isHidden() && dispositivo_->currentIndex() > 0)
        escolhido = controller_->dispositivos().value(dispositivo_->currentIndex() - 1);
    controller_->setDispositivoFiltro(escolhido);
    // Runs after the setters above, so the callback finds the new filters in place.
    if (filtrar_) filtrar_();
}
