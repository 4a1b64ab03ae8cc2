/*
 * Builds the address fields and keeps them in step with the store that the controller hands out.
 * Typed text reaches the store when the form saves, through the setters given to the fields, and
 * also just before a CEP lookup, when procuraCep copies it over. Text goes the other way in
 * updateTextControllers, at the end of construction and after a lookup. The city differs: choosing
 * or clearing it writes store and field together in setCidade. While searching_ is set, typing
 * starts no second lookup, and the lookup's callback undoes what procuraCep switched.
 */
#include "app/shared/components/address/endereco_widget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/shared/api/api_exception.h"
#include "app/shared/components/address/endereco_controller.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/cep_form_field_widget.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/stores/endereco_store.h"
#include "pkg_utils/http/http_network_exception.h"

namespace {

// Offline or unreachable: the operator types the address by hand, without a message.
bool isSilentNetworkFailure(std::optional<int> code) {
    // A failure that carries no code is not silent, so showFailure still reports it.
    return code && (*code == HttpNetworkException::kHostNotFound || *code == HttpNetworkException::kServerUnreachable ||
                    *code == HttpNetworkException::kNetworkUnreachableUnix ||
                    *code == HttpNetworkException::kNetworkUnreachable);
}

// Opens the city search when the read-only field is clicked.
class ClickFilter : public QObject {
public:
    // The parent owns the filter, so it lives as long as the field it was made for.
    ClickFilter(QObject* parent, std::function<void()> onClick) : QObject(parent), onClick_(std::move(onClick)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The release of whichever mouse button counts. The event is then passed on, since the
        // base filter answers false, and the line edit still handles its own click.
        if (event->type() == QEvent::MouseButtonRelease) onClick_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onClick_;
};

}  // namespace

// The controller must outlive this widget: the fields' callbacks reach it and its store through
// plain pointers.
EnderecoWidget::EnderecoWidget(EnderecoController* controller, EnderecoWidgetOptions options, QWidget* parent)
    : QWidget(parent), controller_(controller), options_(std::move(options)) {
    setObjectName(QStringLiteral("EnderecoWidget"));
    EnderecoStore* endereco = controller_->endereco();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(15);
    if (options_.showTitle) {
        auto* title = new QLabel(QStringLiteral("Endereço"), this);
        title->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 500;"));
        column->addWidget(title);
    }
    // Copied into the callbacks made by `field`, because they run long after this constructor has
    // returned.
    const auto edited = [this] { controller_->unchanged = false; };
    // Captures by reference, which holds because it is called only while the constructor runs. The
    // label doubles as the field's key.
    const auto field = [&](const QString& label, bool required, std::function<void(const QString&)> save) {
        return new TextFormFieldWidget(TextFormFieldOptions{.label = label,
                                                            .required = required,
                                                            .onSaved = std::move(save),
                                                            .onChanged = [edited](const QString&) { edited(); },
                                                            .capitalizeSentences = true,
                                                            .key = label},
                                       this);
    };

    // Unlike the plain fields, a change here goes through cepChanged, which marks the edit and may
    // start a lookup.
    cep_ = new CepFormFieldWidget(controller_->cepRequired(), controller_->enabledCep(),
                                  [endereco](const QString& text) { endereco->setCep(text); },
                                  [this](const QString& text) { cepChanged(text); }, this);
    auto* cepRow = new QHBoxLayout;
    cepRow->setSpacing(10);
    cepRow->addWidget(cep_, 1);
    // The same stretch as the field, so the CEP takes about half of the row.
    cepRow->addStretch(1);
    column->addLayout(cepRow);
    // procuraCep locks and unlocks the field through the controller, and this connection carries
    // the new state to it.
    connect(controller_, &EnderecoController::enabledCepChanged, cep_, &CepFormFieldWidget::setFieldEnabled);

    logradouro_ = field(QStringLiteral("Logradouro"), controller_->logradouroRequired(),
                        [endereco](const QString& text) { endereco->setLogradouro(text); });
    column->addWidget(logradouro_);

    numero_ = field(QStringLiteral("Número"), controller_->numeroRequired(),
                    [endereco](const QString& text) { endereco->setNumero(text); });
    complemento_ = field(QStringLiteral("Complemento"), false,
                         [endereco](const QString& text) { endereco->setComplemento(text); });
    auto* numberRow = new QHBoxLayout;
    numberRow->setSpacing(10);
    numberRow->addWidget(numero_, 1);
    numberRow->addWidget(complemento_, 1);
    column->addLayout(numberRow);

    bairro_ = field(QStringLiteral("Bairro"), controller_->bairroRequired(),
                    [endereco](const QString& text) { endereco->setBairro(text); });
    column->addWidget(bairro_);

    // The city has no onSaved or onChanged: it is read-only, and setCidade writes the store at the
    // moment of the choice. The handlers that call setCidade therefore clear `unchanged`
    // themselves.
    cidade_ = new TextFormFieldWidget(TextFormFieldOptions{.label = QStringLiteral("Cidade"),
                                                           .required = controller_->cidadeRequired(),
                                                           .readOnly = true,
                                                           .key = QStringLiteral("Cidade")},
                                      this);
    cidade_->lineEdit()->setCursor(Qt::PointingHandCursor);
    cidade_->lineEdit()->setPlaceholderText(QStringLiteral("Toque para escolher a cidade"));
    // The filter sits on the inner line edit because that is the widget receiving the clicks.
    cidade_->lineEdit()->installEventFilter(new ClickFilter(cidade_, [this] { escolherCidade(); }));
    if (options_.clearCidade) {
        limparCidade_ = new QToolButton(cidade_->lineEdit());
        limparCidade_->setObjectName(QStringLiteral("Limpar"));
        limparCidade_->setText(QStringLiteral("Limpar"));
        limparCidade_->setToolTip(QStringLiteral("Limpar"));
        limparCidade_->setCursor(Qt::PointingHandCursor);
        limparCidade_->setStyleSheet(QStringLiteral("QToolButton { border: none; color: %1; font-weight: 600; padding: 4px 8px; }")
                                         .arg(QColor(0x1e, 0x88, 0xe5).name()));
        // Clearing counts as an edit even though no text was typed.
        connect(limparCidade_, &QToolButton::clicked, this, [this] {
            controller_->unchanged = false;
            setCidade(std::nullopt);
        });
        cidade_->trailingRow()->addWidget(limparCidade_);
    }
    column->addWidget(cidade_);

    // Without this option the pointer stays null, so code that uses the field tests it first.
    if (options_.showPontoReferencia) {
        pontoReferencia_ = field(QStringLiteral("Ponto de referência"), false,
                                 [endereco](const QString& text) { endereco->setPontoReferencia(text); });
        column->addWidget(pontoReferencia_);
    }
    // Must come last, as it writes into the fields built above.
    updateTextControllers();
}

// "Campinas" with "SP" gives "Campinas-SP"; without a state the name stands alone, with no
// trailing dash.
QString EnderecoWidget::cidadeText(const CidadeDto& cidade) {
    return cidade.siglaEstado.isEmpty() ? cidade.descricao : cidade.descricao + QLatin1Char('-') + cidade.siglaEstado;
}

// Overwrites what the fields show with what the store holds. Text that was typed but not yet
// copied to the store is lost here, which is why procuraCep copies first.
void EnderecoWidget::updateTextControllers() {
    EnderecoStore* endereco = controller_->endereco();
    logradouro_->setText(endereco->logradouro());
    complemento_->setText(endereco->complemento());
    numero_->setText(endereco->numero());
    bairro_->setText(endereco->bairro());
    cep_->setText(endereco->cep());
    if (pontoReferencia_) pontoReferencia_->setText(endereco->pontoReferencia());
    cidade_->setText(endereco->cidade() ? cidadeText(endereco->cidade()->toDto()) : QString());
    refreshClearCidade();
}

// Does nothing when the options bring no city search. The click handler does not wait for the
// result.
QCoro::Task<> EnderecoWidget::escolherCidade() {
    if (!options_.selecionarCidade) co_return;
    // The block may be destroyed while the search is open, so after the wait `self` is tested
    // before a member is touched.
    QPointer<EnderecoWidget> self(this);
    const std::optional<CidadeDto> chosen = co_await options_.selecionarCidade(this);
    // Leaving the search without a choice changes nothing.
    if (!self || !chosen) co_return;
    controller_->unchanged = false;
    setCidade(chosen);
}

// Writes the city to the store and the field in one step, so the two cannot disagree. None becomes
// a null store, which means no city. Marking the address as edited is left to the caller.
void EnderecoWidget::setCidade(const std::optional<CidadeDto>& cidade) {
    std::shared_ptr<CidadeStore> store;
    if (cidade) {
        store = std::make_shared<CidadeStore>();
        store->fromDto(*cidade);
    }
    controller_->endereco()->setCidade(store);
    cidade_->setText(cidade ? cidadeText(*cidade) : QString());
    refreshClearCidade();
}

// "Limpar" shows only beside a city. The button exists only with the clearCidade option, hence the
// null test.
void EnderecoWidget::refreshClearCidade() {
    if (limparCidade_) limparCidade_->setVisible(!cidade_->text().isEmpty());
}

void EnderecoWidget::cepChanged(const QString& text) {
    // Marked on an incomplete CEP too, before the length is looked at.
    controller_->unchanged = false;
    // The ninth character completes the mask "#####-###".
    if (text.size() > 8 && !searching_) {
        // "12345-67" has 8 characters and starts nothing; "12345-678" has 9 and does. The focus
        // moves on to the street after a failed lookup as well, so typing can continue there.
        procuraCep(text, [this] { logradouro_->lineEdit()->setFocus(Qt::OtherFocusReason); });
    }
}

// Starts the lookup and returns; the rest happens in the callback given to procurarCEP. `finished`
// runs on success and on failure alike.
void EnderecoWidget::procuraCep(const QString& cep, std::function<void()> finished) {
    // Set before anything else, so that a change reported by the CEP field meanwhile does not
    // begin another lookup.
    searching_ = true;
    // The fields reach the address only when the form saves, and the fields are written again
    // from the address after the lookup: what was typed goes there first, so a failed lookup
    // keeps it and a found one replaces only what the postcode tells.
    EnderecoStore* endereco = controller_->endereco();
    endereco->setLogradouro(logradouro_->text());
    endereco->setNumero(numero_->text());
    endereco->setComplemento(complemento_->text());
    endereco->setBairro(bairro_->text());
    if (pontoReferencia_) endereco->setPontoReferencia(pontoReferencia_->text());
    controller_->setEnabledCep(false);
    // The overlay covers the whole window, not just the address block, and so keeps the pointer
    // off the surrounding form too.
    QWidget* host = window();
    auto* message = new QLabel(QStringLiteral("Procurando CEP"));
    message->setAlignment(Qt::AlignCenter);
    message->setStyleSheet(QStringLiteral("font-size: 16px;"));
    overlay_ = new LoadWidget(true, message, false, host);
    overlay_->setObjectName(QStringLiteral("Procurando CEP"));
    overlay_->setGeometry(host->rect());
    overlay_->show();
    overlay_->raise();
    controller_->procurarCEP(cep, [this, finished = std::move(finished)](std::exception_ptr failure) {
        // The overlay goes before any message, so the dialog is not hidden behind it.
        delete overlay_;
        // Reset because the member would otherwise point at the deleted overlay.
        overlay_ = nullptr;
        if (failure) showFailure(failure);
        // Runs after a failure too, when it puts back the texts stored before the lookup.
        updateTextControllers();
        // Released only after the fields are rewritten: if setting the CEP text reports a change,
        // cepChanged still sees a lookup running and does not start it over.
        searching_ = false;
        controller_->setEnabledCep(true);
        // Comes last, when the fields are filled and the CEP is unlocked. It may be empty, as it
        // is by default.
        if (finished) finished();
    });
}

// Rethrows the failure to sort it by type. `failure` must not be null, which the caller checks.
// Handlers are tried from top to bottom, so the specific ones stand before ApiException.
void EnderecoWidget::showFailure(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const NoContentException&) {
        ErrorDialog::show(this, AppException(QStringLiteral("CEP não encontrado.")));
    } catch (const NotFoundException&) {
        ErrorDialog::show(this, AppException(QStringLiteral("CEP não encontrado.")));
    } catch (const ApiException& error) {
        // Returning here still lets the callback finish, so the fields are unlocked for typing by
        // hand.
        if (isSilentNetworkFailure(error.code())) return;
        ErrorDialog::show(this, AppException(error.message()));
    } catch (...) {
        // Whatever else was thrown is handed to the dialog as it is, instead of escaping into the
        // lookup's callback.
        ErrorDialog::show(this, std::current_exception());
    }
}
