/*
 * Builds the tables-and-tabs settings screen and keeps its widgets in step with the store held by
 * the controller. A click calls a controller setter and then refresh, which writes the store's
 * state back over the widgets, so the store decides what is shown. preencher does the same and
 * also rewrites the limit's text; it runs at construction, after a load and on configChanged.
 * During the first steps the form gets another save label and a skip button, which leads to pular.
 */
#include "app/modules/administrativo/config_mesas_comandas/pages/config_mesas_comandas_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/masked/input_masked.h"
#include "pkg_utils/validators/double_validator.h"
#include "pkg_utils/validators/greater_than_validator.h"
#include "pkg_utils/validators/input_validator.h"
#include "pkg_utils/validators/valor_maximo_validator.h"

namespace config_mesas_comandas_page {

constexpr double kValorMaximo = 999999999999.0;

QLabel* rotulo(const QString& texto, int tamanho) {
    auto* label = new QLabel(texto);
    label->setWordWrap(true);
    label->setFont(AppTheme::current().font(tamanho));
    return label;
}

// A row that opens another screen: its text and a forward arrow.
QPushButton* linha(const QString& texto) {
    auto* botao = new QPushButton(texto + QStringLiteral("   ›"));
    // The name leaves out the arrow, so the row can be looked up by its plain text.
    botao->setObjectName(texto);
    botao->setFlat(true);
    botao->setCursor(Qt::PointingHandCursor);
    botao->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 12px 4px; font-size: 15px; }"
                                        "QPushButton:disabled { color: %1; }")
                             .arg(AppTheme::lightGrey().name()));
    return botao;
}

// Indented under the option it belongs to, with a grey bar at its left.
QWidget* recuado(QWidget* conteudo) {
    auto* caixa = new QFrame;
    caixa->setObjectName(QStringLiteral("recuo"));
    // The selector uses the object name so that the bar is drawn on this frame only. A bare QFrame
    // rule would also reach labels inside it, since QLabel is a QFrame.
    caixa->setStyleSheet(QStringLiteral("QFrame#recuo { border-left: 3px solid %1; margin-left: 12px; }")
                             .arg(AppTheme::lightGrey().name()));
    auto* layout = new QVBoxLayout(caixa);
    layout->setContentsMargins(14, 0, 0, 0);
    layout->addWidget(conteudo);
    return caixa;
}

// Blank, not a number, not above 0, above the maximum: each with its own message.
const InputValidator& validadorLimite() {
    // Built on first use and then shared by later validations. Zero is refused, as the amount must
    // be greater than 0.
    static const InputValidator validador({std::make_shared<DoubleValidator>(), std::make_shared<GreaterThanValidator>(0),
                                           std::make_shared<ValorMaximoValidator>(kValorMaximo)},
                                          true);
    return validador;
}

}  // namespace config_mesas_comandas_page

ConfigMesasComandasPage::ConfigMesasComandasPage(std::shared_ptr<ConfigMesasComandasController> controller,
                                                 bool primeirosPassos, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("ConfigMesasComandasPage"));
    // Set before the form is given the controller, so the form works with the right mode from the
    // start.
    controller_->setPrimeirosPassos(primeirosPassos);
    // A plain pointer for the lambdas below; controller_ keeps its target alive while the page
    // exists.
    ConfigMesasComandasController* c = controller_.get();

    habilitar_ = new QCheckBox(QStringLiteral("Habilitar"));
    habilitar_->setObjectName(QStringLiteral("Habilitar"));
    habilitar_->setFont(AppTheme::current().font(16, QFont::DemiBold));
    QLabel* habilitarSubtitulo = config_mesas_comandas_page::rotulo(QStringLiteral("Será possível definir Mesas ou Comandas e suas numerações, com um novo "
                                                       "módulo na tela inicial para lançar e controlar pedidos."),
                                        13);
    habilitarSubtitulo->setContentsMargins(26, 0, 0, 0);
    // clicked fires for the user's action but not for setChecked, so refresh can set the box
    // without calling the setter again. The same holds for the other boxes and the radio buttons.
    connect(habilitar_, &QCheckBox::clicked, this, [this, c](bool marcado) {
        c->setHabilitado(marcado);
        refresh();
    });

    mesas_ = new QRadioButton(EnumTipoAtendimentoConfigHelper::descricao(EnumTipoAtendimentoConfig::mesas));
    comandas_ = new QRadioButton(EnumTipoAtendimentoConfigHelper::descricao(EnumTipoAtendimentoConfig::comandas));
    mesas_->setObjectName(QStringLiteral("Radio Mesas"));
    comandas_->setObjectName(QStringLiteral("Radio Comandas"));
    // An exclusive group, so checking one mode unchecks the other wherever the two buttons sit in
    // the layout.
    auto* grupo = new QButtonGroup(this);
    grupo->addButton(mesas_);
    grupo->addButton(comandas_);
    for (auto [botao, modo] : {std::pair{mesas_, EnumTipoAtendimentoConfig::mesas}, std::pair{comandas_, EnumTipoAtendimentoConfig::comandas}}) {
        connect(botao, &QRadioButton::clicked, this, [this, c, modo = modo] {
            // The mode is taken only while the service is on. The button has already changed by
            // the time this runs, so the refresh afterwards brings it back to the store's mode if
            // the click was not taken.
            if (c->config().habilitado()) c->setTipoAtendimento(modo);
            refresh();
        });
    }

    configurarMesas_ = config_mesas_comandas_page::linha(QStringLiteral("Configurar mesas"));
    configurarComandas_ = config_mesas_comandas_page::linha(QStringLiteral("Configurar comandas"));
    QPushButton* taxas = config_mesas_comandas_page::linha(QStringLiteral("Configurar taxas de serviço"));
    connect(configurarMesas_, &QPushButton::clicked, this, [c] { c->configurarMesas(); });
    connect(configurarComandas_, &QPushButton::clicked, this, [c] { c->configurarComandas(); });
    connect(taxas, &QPushButton::clicked, this, [c] { c->configurarTaxasServico(); });

    limitar_ = new QCheckBox(QStringLiteral("Limitar consumo por atendimento"));
    limitar_->setObjectName(QStringLiteral("Limitar consumo por atendimento"));
    connect(limitar_, &QCheckBox::clicked, this, [this, c](bool marcado) {
        c->setLimiteConsumoHabilitado(marcado);
        refresh();
    });

    TextFormFieldOptions limite;
    limite.label = QStringLiteral("Limite de consumo");
    limite.prefix = QStringLiteral("R$");
    limite.key = QStringLiteral("Limite de consumo");
    limite.formatter = std::shared_ptr<TextInputFormatter>(InputMasked::currency());
    // Looks at the store when the validation runs, so it follows the tick box. With the limit off
    // the text passes unchecked, which matters because the default amount is 0 and the validator
    // would refuse it.
    limite.validator = [c](const QString& texto) {
        return c->config().limiteConsumo().habilitado() ? config_mesas_comandas_page::validadorLimite().validate(texto) : QString();
    };
    // Runs as the text is edited and keeps the store up to date with it. Text that cannot be
    // converted leaves the last good amount in the store.
    limite.onChanged = [c](const QString& texto) {
        double valor = 0;
        try {
            // An emptied field counts as 0 here and is not sent to the conversion. With the limit
            // on, the validator still refuses it.
            valor = texto.trimmed().isEmpty() ? 0 : StringExtension::convertToDouble(texto);
        } catch (const std::exception&) {
            return;  // the validation says so
        }
        // Goes straight to the limit's store and not through a controller setter, so the form has
        // to be marked as changed by hand on the next line.
        c->config().limiteConsumo().setValorLimiteConsumo(valor);
        c->setFormChange();
    };
    limite_ = new TextFormFieldWidget(limite);
    // Only a hint for on-screen keyboards. It does not filter what a physical keyboard types, so
    // the formatter and the validator are still needed.
    limite_->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    auto* limiteCaixa = new QWidget;
    auto* limiteLayout = new QVBoxLayout(limiteCaixa);
    limiteLayout->setContentsMargins(0, 0, 0, 0);
    limiteLayout->addWidget(limite_);
    limiteLayout->addWidget(config_mesas_comandas_page::rotulo(QStringLiteral("Ao ultrapassar o limite, será necessária autorização de administrador."), 12));

    // One container for the box, its explanation and the tables row, so refresh can hide them
    // together outside tab mode.
    localizacao_ = new QWidget;
    auto* localizacaoLayout = new QVBoxLayout(localizacao_);
    localizacaoLayout->setContentsMargins(0, 0, 0, 0);
    pedirLocalizacao_ = new QCheckBox(QStringLiteral("Solicitar localização da comanda"));
    pedirLocalizacao_->setObjectName(QStringLiteral("Solicitar localização da comanda"));
    pedirLocalizacaoSubtitulo_ =
        config_mesas_comandas_page::rotulo(QStringLiteral("Será obrigatório vincular a comanda a uma mesa ao salvar o atendimento."), 13);
    pedirLocalizacaoSubtitulo_->setContentsMargins(26, 0, 0, 0);
    localizacaoLayout->addWidget(pedirLocalizacao_);
    localizacaoLayout->addWidget(pedirLocalizacaoSubtitulo_);
    configurarMesasLocalizacao_ = config_mesas_comandas_page::linha(QStringLiteral("Configurar mesas"));
    // linha named this row "Configurar mesas", the same as the row under the service type. A name
    // of its own keeps the two apart in a lookup.
    configurarMesasLocalizacao_->setObjectName(QStringLiteral("Configurar mesas da localização"));
    localizacaoLayout->addWidget(config_mesas_comandas_page::recuado(configurarMesasLocalizacao_));
    connect(pedirLocalizacao_, &QCheckBox::clicked, this, [this, c](bool marcado) {
        // The request makes sense only for tabs with the service on. Otherwise the setter is
        // skipped and refresh undoes the tick the click has already made.
        if (c->config().habilitado() && c->config().isComanda()) c->setPedirLocalizacao(marcado);
        refresh();
    });
    // Opens the same screen as the row for table mode: placing a tab at a table needs numbered
    // tables too.
    connect(configurarMesasLocalizacao_, &QPushButton::clicked, this, [c] { c->configurarMesas(); });

    ScaffoldFormOptions options;
    // The store gets its stored values in the load, so the widgets have to be filled again once it
    // ends.
    options.onLoaded = [this] { preencher(); };
    if (primeirosPassos) {
        options.saveButtonText = QStringLiteral("Continuar");
        auto* pularBotao = new QToolButton;
        pularBotao->setText(QStringLiteral("PULAR"));
        pularBotao->setObjectName(QStringLiteral("btn pular config mesas/comandas"));
        pularBotao->setAutoRaise(true);
        pularBotao->setFont(AppTheme::current().font(15, QFont::DemiBold));
        // The returned task is dropped, and the coroutine carries on by itself while the
        // confirmation is open.
        connect(pularBotao, &QToolButton::clicked, this, [this] { pular(); });
        options.actions = {pularBotao};
    }
    scaffold_ = new ScaffoldForm(QStringLiteral("Mesas e comandas"), controller_,
                                 {CenterBox::cartao(QString(), {habilitar_, habilitarSubtitulo}),
                                  CenterBox::cartao(QStringLiteral("Tipo de atendimento"),
                                                    {mesas_, comandas_, configurarMesas_, configurarComandas_}),
                                  CenterBox::cartao(QString(), {taxas}),
                                  CenterBox::cartao(QStringLiteral("Opções"),
                                                    {limitar_, config_mesas_comandas_page::recuado(limiteCaixa), localizacao_})},
                                 options);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Adding the form to the layout also makes the page its parent, so it is destroyed with the
    // page.
    layout->addWidget(scaffold_);
    connect(controller_.get(), &ConfigMesasComandasController::configChanged, this, [this] { preencher(); });
    // Shows the store's present values at once, without waiting for a load or a signal.
    preencher();
}

// Writes the limit's text from the store, then the rest through refresh. The text is kept out of
// refresh because that runs after every click, and would replace an entry that could not be
// converted with the last good amount.
void ConfigMesasComandasPage::preencher() {
    const ConfigMesasComandasStore& config = controller_->config();
    limite_->setText(DoubleExtension::moneyWithoutSymbol(config.limiteConsumo().valorLimiteConsumo()));
    refresh();
}

// Rewrites the state of all the switches and rows from the store, so it can be called at any time
// and any number of times. It changes nothing in the store.
void ConfigMesasComandasPage::refresh() {
    const ConfigMesasComandasStore& config = controller_->config();
    habilitar_->setChecked(config.habilitado());
    // In an exclusive group, unchecking the checked button has no effect; it gives way when the
    // other is checked. Both calls are therefore needed, and their order does not matter.
    mesas_->setChecked(config.isMesa());
    comandas_->setChecked(config.isComanda());
    mesas_->setEnabled(config.habilitado());
    comandas_->setEnabled(config.habilitado());
    configurarMesas_->setVisible(config.isMesa());
    configurarComandas_->setVisible(config.isComanda());
    limitar_->setChecked(config.limiteConsumo().habilitado());
    limite_->setFieldEnabled(config.limiteConsumo().habilitado());
    localizacao_->setVisible(config.isComanda());
    pedirLocalizacao_->setChecked(config.pedirLocalizacaoComanda());
    // The same two conditions as in the box's click handler; they need to change together.
    pedirLocalizacao_->setEnabled(config.habilitado() && config.isComanda());
    pedirLocalizacaoSubtitulo_->setEnabled(config.habilitado());
    configurarMesasLocalizacao_->setEnabled(config.pedirLocalizacaoComanda() && config.isComanda());
}

QCoro::Task<> ConfigMesasComandasPage::pular() {
    // The page may be destroyed while the dialog is open. The guarded pointer turns null in that
    // case, whereas this would be left dangling.
    QPointer<ConfigMesasComandasPage> self(this);
    // Asks only when there are edits to lose; an untouched form goes straight on to the next step.
    if (controller_->formChanged()) {
        ConfirmDialogOptions opcoes;
        opcoes.textConfirmButton = QStringLiteral("PULAR");
        opcoes.confirmKey = QStringLiteral("btn confirma pular config mesas/comandas");
        const QString pergunta = QStringLiteral("Pular configuração de mesas e comandas?");
        const bool pular = co_await ConfirmDialog::confirm(this, QString(), pergunta, opcoes);
        // self is tested before any member is used again. Either a destroyed page or a declined
        // question ends here, with the controller untouched.
        if (!self || !pular) co_return;
    }
    // Caught here because nobody awaits the task started by the button: an exception that left the
    // coroutine would go unseen by the user.
    try {
        controller_->proximaEtapa();
    } catch (const std::exception& e) {
        ErrorDialog::show(this, e);
    }
}
