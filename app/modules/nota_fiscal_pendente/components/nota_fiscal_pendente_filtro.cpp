#include "app/modules/nota_fiscal_pendente/components/nota_fiscal_pendente_filtro.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/modules/administrativo/dispositivo_cliente/controllers/dispositivo_cliente_busca_controller.h"
#include "app/modules/nota_fiscal_pendente/controllers/nota_fiscal_pendente_controller.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/date_time/date_time_form_field_widget.h"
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
    setAutoFillBackground(true);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(16, 16, 16, 16);
    coluna->setSpacing(15);
    auto* titulo = new QLabel(QStringLiteral("Filtros"));
    titulo->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 600;"));
    coluna->addWidget(titulo);

    // A period takes in the whole of its last day.
    inicial_ = new DateTimeFormFieldWidget({.label = QStringLiteral("Inicial"), .key = QStringLiteral("Data inicial")});
    final_ = new DateTimeFormFieldWidget({.label = QStringLiteral("Final"), .key = QStringLiteral("Data final")});
    auto* periodo = new QHBoxLayout;
    periodo->setSpacing(15);
    periodo->addWidget(inicial_);
    periodo->addWidget(final_);
    coluna->addLayout(periodo);

    coluna->addWidget(nota_pendente_rotulo(QStringLiteral("Nota fiscal")));
    serie_ = new NumericUpDownFormFieldWidget(
        {.label = QStringLiteral("Série"), .min = 0, .max = 999, .step = 1, .decimals = 0, .key = QStringLiteral("Série")});
    coluna->addWidget(serie_);
    dispositivoLabel_ = new QLabel(QStringLiteral("Dispositivo"));
    dispositivo_ = new QComboBox;
    dispositivo_->setObjectName(QStringLiteral("Dispositivo"));
    coluna->addWidget(dispositivoLabel_);
    coluna->addWidget(dispositivo_);

    coluna->addWidget(nota_pendente_rotulo(QStringLiteral("Opções")));
    auto* grupo = new QButtonGroup(this);
    const QList<std::pair<QString, FiltroExibicaoNotas>> opcoes{
        {QStringLiteral("Mostrar todas"), FiltroExibicaoNotas::Todas},
        {QStringLiteral("Somente arquivadas"), FiltroExibicaoNotas::SomenteArquivadas},
        {QStringLiteral("Somente não arquivadas"), FiltroExibicaoNotas::SomenteNaoArquivadas},
    };
    for (const auto& [texto, filtro] : opcoes) {
        auto* radio = new QRadioButton(texto);
        radio->setObjectName(texto);
        radio->setChecked(controller_->filtro() == filtro);
        grupo->addButton(radio);
        connect(radio, &QRadioButton::toggled, this, [this, filtro = filtro](bool marcado) {
            if (marcado) controller_->setFiltro(filtro);
        });
        // Its own width only: a radio button reacts to clicks on its box and text alone.
        coluna->addWidget(radio, 0, Qt::AlignLeft);
    }
    coluna->addStretch(1);
    ButtonWidgetOptions look;
    look.key = QStringLiteral("Filtrar");
    coluna->addWidget(new ButtonWidget([this] { aplicar(); }, QStringLiteral("Filtrar"), look));
    refresh();
}

void NotaFiscalPendenteFiltro::refresh() {
    const bool mostrar = !controller_->somenteDispositivoAtual() && controller_->dispositivos().size() > 1;
    dispositivoLabel_->setVisible(mostrar);
    dispositivo_->setVisible(mostrar);
    if (dispositivo_->count() == controller_->dispositivos().size() + 1) return;
    dispositivo_->clear();
    dispositivo_->addItem(QStringLiteral("Todos os dispositivos"));
    for (const DispositivoClienteDto& d : controller_->dispositivos())
        dispositivo_->addItem(DispositivoClienteBuscaController::nome(d), d.idDispositivo);
}

void NotaFiscalPendenteFiltro::aplicar() {
    const auto inicio = inicial_->selected();
    const auto fim = final_->selected();
    controller_->setPeriodo(inicio ? QDateTime(*inicio, QTime(0, 0)) : QDateTime(),
                            fim ? QDateTime(*fim, QTime(23, 59, 59, 999)) : QDateTime());
    controller_->setSerieFiltro(serie_->hasValue() ? std::optional<double>(serie_->value()) : std::nullopt);
    std::optional<DispositivoClienteDto> escolhido;
    if (!dispositivo_->isHidden() && dispositivo_->currentIndex() > 0)
        escolhido = controller_->dispositivos().value(dispositivo_->currentIndex() - 1);
    controller_->setDispositivoFiltro(escolhido);
    if (filtrar_) filtrar_();
}
