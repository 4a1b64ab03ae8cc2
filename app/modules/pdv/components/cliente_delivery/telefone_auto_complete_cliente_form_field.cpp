/*
 * Provides a phone field that suggests registered customers while the user types. A helper
 * assembles the options for the generic type-ahead field: the lookup on a worker pool, the painted
 * row, the empty notice and what follows a pick. A pick is passed to the owner on the next turn of
 * the event loop, and the focus then moves to the next control. Because the options are needed
 * before the field exists, both sides share a small holder that is given the field's address at
 * the end of construction.
 */
#include "app/modules/pdv/components/cliente_delivery/telefone_auto_complete_cliente_form_field.h"

#include <QFuture>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QtConcurrentRun>

#include "app/modules/cliente/services/i_cliente_service.h"
#include "app/shared/components/form_fields/telefone_form_field_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/masked/input_masked.h"
#include "pkg_utils/utils/worker_pool.h"

namespace {

// One suggestion, painted: the box may list 200 of them within a frame, so a row is one widget
// without a layout or labels of its own.
class LinhaCliente : public QWidget {
public:
    // The row paints its text, so there are no child labels for assistive tools to read; the
    // accessible name carries name and phone instead.
    LinhaCliente(QString nome, QString fone) : nome_(std::move(nome)), fone_(std::move(fone)) {
        setObjectName(QStringLiteral("Sugestao ") + nome_);
        setAccessibleName(nome_ + QLatin1Char('\n') + fone_);
        setFixedHeight(kAltura);
    }
    QSize sizeHint() const override { return {200, kAltura}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Of the fixed 56 pixels, 8 are kept free above and below, leaving 40 for the two lines.
        // The name hangs from the top of that area and the phone stands on its bottom.
        const QRect area = rect().adjusted(14, 8, -14, -8);
        p.setFont(AppTheme::current().font(14, QFont::Medium));
        p.setPen(AppTheme::onSurface());
        // Metrics are taken after the font is set, since both the line height and the point where
        // long text is cut depend on it.
        const QFontMetrics nome(p.font());
        p.drawText(QRect(area.left(), area.top(), area.width(), nome.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   nome.elidedText(nome_, Qt::ElideRight, area.width()));
        p.setFont(AppTheme::current().font(13));
        p.setPen(AppTheme::muted());
        const QFontMetrics fone(p.font());
        p.drawText(QRect(area.left(), area.bottom() - fone.height(), area.width(), fone.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, fone.elidedText(fone_, Qt::ElideRight, area.width()));
    }

private:
    static constexpr int kAltura = 56;
    QString nome_;
    QString fone_;
};

QWidget* linhaCliente(const ClienteDto& cliente) { return new LinhaCliente(cliente.nome, cliente.fone); }

// The first input after the field in the tab order.
void focarProximo(QWidget* campo) {
    // The focus chain is a ring, so coming back to the field means that nothing suitable exists
    // and the focus stays put. The field's own children are skipped, otherwise its line edit would
    // be found first, as are hidden, disabled and non-tab controls.
    for (QWidget* w = campo->nextInFocusChain(); w && w != campo; w = w->nextInFocusChain()) {
        if (campo->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled()) continue;
        w->setFocus(Qt::TabFocusReason);
        return;
    }
}

// Collects everything the base class needs. The holder in campo is still empty at this time; the
// lambdas keep a share of it and look inside only when a pick is made.
TypeAheadFieldOptions<ClienteDto> opcoes(std::shared_ptr<IClienteService> clientes,
                                         std::function<void(const ClienteDto&)> escolhido,
                                         std::function<void(const QString&)> alterado, const QString& textoInicial,
                                         std::shared_ptr<QPointer<QWidget>> campo) {
    TypeAheadFieldOptions<ClienteDto> o;
    o.suggestionsCallback = [clientes](const QString& texto) -> QFuture<QList<ClienteDto>> {
        // Blank text answers at once with an empty list, without occupying a worker or querying
        // for everyone.
        if (texto.trimmed().isEmpty()) return QtFuture::makeReadyFuture(QList<ClienteDto>{});
        // The service pointer and the text are captured by value, so both outlive the query even
        // if the field is destroyed meanwhile.
        return QtConcurrent::run(workerPool(), [clientes, texto] { return clientes->getByTelefone(texto); });
    };
    o.itemBuilder = linhaCliente;
    o.displayStringForItem = [](const ClienteDto& cliente) { return cliente.fone; };
    o.onSelected = [escolhido, campo](const ClienteDto& cliente) {
        // After this frame, so the field has shown the pick before the screen refills.
        QTimer::singleShot(0, [escolhido, cliente, campo] {
            if (escolhido) escolhido(cliente);
            // Checked after the owner's callback, which may have closed the page: the guarded
            // pointer is null once the field is destroyed. Moving the focus last also overrides
            // any focus the callback set.
            if (*campo) focarProximo(*campo);
        });
    };
    o.noItemsFoundBuilder = [] {
        auto* vazio = new QLabel(QStringLiteral("Nenhum cliente encontrado"));
        vazio->setObjectName(QStringLiteral("SemClienteEncontrado"));
        vazio->setContentsMargins(14, 12, 14, 12);
        return vazio;
    };
    o.field.label = QStringLiteral("Telefone");
    o.field.key = QStringLiteral("TextForm telefone");
    o.field.validator = [](const QString& texto) { return TelefoneFormFieldWidget::validateTelefone(texto, false); };
    o.field.formatter = std::shared_ptr<TextInputFormatter>(InputMasked::fone(textoInicial));
    o.field.onChanged = alterado;
    return o;
}

}  // namespace

// Creates the empty holder and delegates, so that the options and the constructor body get the
// same one.
TelefoneAutoCompleteClienteFormField::TelefoneAutoCompleteClienteFormField(
    std::shared_ptr<IClienteService> clienteService, std::function<void(const ClienteDto&)> onSelected,
    std::function<void(const QString&)> onChanged, const QString& textoInicial, QWidget* parent)
    : TelefoneAutoCompleteClienteFormField(std::move(clienteService), std::move(onSelected), std::move(onChanged),
                                           textoInicial, parent, std::make_shared<QPointer<QWidget>>()) {}

// Passes the holder on as a copy, not moved, because the body still has to store this field in it
// after the base class is built.
TelefoneAutoCompleteClienteFormField::TelefoneAutoCompleteClienteFormField(
    std::shared_ptr<IClienteService> clienteService, std::function<void(const ClienteDto&)> onSelected,
    std::function<void(const QString&)> onChanged, const QString& textoInicial, QWidget* parent,
    std::shared_ptr<QPointer<QWidget>> campo)
    : TypeAheadField<ClienteDto>(
          opcoes(std::move(clienteService), std::move(onSelected), std::move(onChanged), textoInicial, campo), parent) {
    *campo = this;
    field()->setText(textoInicial);
    // Only a hint for on-screen keyboards; what the field accepts is left to the formatter and
    // validator in the options.
    lineEdit()->setInputMethodHints(Qt::ImhDialableCharactersOnly);
}
