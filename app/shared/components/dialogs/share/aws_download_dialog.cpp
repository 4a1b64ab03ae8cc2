/*
 * Builds the dialog that hands over a download link by QR code, clipboard or WhatsApp. content()
 * lays out the three ways; its send button checks the phone, composes the text with
 * montarMensagemWhatsApp(), wraps it with whatsappUrl() and passes the address to the phone
 * field's opener. install() plugs the dialog into the share environment, so an upload can end on
 * another thread and still have its link shown.
 */
#include "app/shared/components/dialogs/share/aws_download_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/telefone_form_field_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/qr_code_pixmap.h"
#include "app/shared/plugins/share_plugin.h"
#include "app/shared/time/app_timer.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"

namespace aws_download_dialog {
namespace {

QWidget* divider(QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 8, 0, 8);
    const auto line = [row] {
        auto* frame = new QFrame(row);
        frame->setFrameShape(QFrame::HLine);
        frame->setStyleSheet(QStringLiteral("color: #d0d0d0;"));
        return frame;
    };
    // Equal stretch on both lines keeps "ou" in the middle at any width.
    layout->addWidget(line(), 1);
    layout->addWidget(new QLabel(QStringLiteral("ou"), row));
    layout->addWidget(line(), 1);
    return row;
}

// The dialog's content: the copied flag is reset by each press's own timer, so a second press
// within 2 seconds changes nothing visible and the label returns 2 seconds after the first.
QWidget* content(const QString& link, const QString& documentName, const AwsDownloadDialog::Empresa& empresa) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);

    auto* qr = new QLabel(body);
    qr->setObjectName(QStringLiteral("QrCodeLinkDownload"));
    qr->setPixmap(QrCodePixmap::draw(link, 220));
    qr->setContentsMargins(5, 5, 5, 5);
    column->addWidget(qr, 0, Qt::AlignHCenter);

    const QColor primary = AppTheme::current().colors().primary;
    auto* copy = new QPushButton(QStringLiteral("Copiar link de download"), body);
    copy->setObjectName(QStringLiteral("Btn copiar link"));
    copy->setFlat(true);
    copy->setCursor(Qt::PointingHandCursor);
    copy->setIcon(AppIcons::contentPaste(18, primary));
    // Undoes the three things a press changes: text, icon and style sheet. A new visual change in
    // the click handler needs its counterpart here.
    const auto rest = [copy, primary] {
        copy->setText(QStringLiteral("Copiar link de download"));
        copy->setIcon(AppIcons::contentPaste(18, primary));
        copy->setStyleSheet(QString());
    };
    QObject::connect(copy, &QPushButton::clicked, copy, [copy, link, rest] {
        QGuiApplication::clipboard()->setText(link);
        copy->setText(QStringLiteral("Código copiado!"));
        copy->setIcon(AppIcons::checkCircle(18, AppTheme::success()));
        copy->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::success().name()));
        // The button is the timer's context as well as the object the callback touches, and the
        // callback holds its own copies of the pointer and colour, because content() has long
        // returned when it runs.
        AppTimer::singleShot(2000, copy, rest);
    });
    column->addWidget(copy, 0, Qt::AlignHCenter);
    column->addWidget(divider(body));
    auto* whatsapp = new QLabel(QStringLiteral("Enviar pelo WhatsApp"), body);
    whatsapp->setAlignment(Qt::AlignHCenter);
    column->addWidget(whatsapp);

    auto* form = new FormWidget(body);
    auto* formLayout = new QHBoxLayout(form);
    formLayout->setContentsMargins(0, 0, 0, 0);
    auto* phone = new TelefoneFormFieldWidget(TelefoneFormFieldWidget::Options{.required = true}, form);
    formLayout->addWidget(phone, 1);
    // Inside the end of the box, so it stays level with the number whatever message shows under it.
    auto* send = new QPushButton(QStringLiteral("Enviar"), phone->lineEdit());
    send->setObjectName(QStringLiteral("Btn enviar whatsapp"));
    send->setFlat(true);
    send->setCursor(Qt::PointingHandCursor);
    send->setIcon(AppIcons::send(20, primary));
    phone->trailingRow()->addWidget(send);
    // Reserves the button's width at the right of the box, so a long number does not run
    // underneath it.
    phone->lineEdit()->setTextMargins(0, 0, send->sizeHint().width(), 0);
    QObject::connect(send, &QPushButton::clicked, form, [form, phone, link, documentName, empresa] {
        if (!form->validate()) {
            // The first refused press turns on validation while typing, so the message follows the
            // operator's corrections. Nothing is composed or opened on this path.
            form->setAutovalidate(true);
            return;
        }
        // Exceptions must not escape a slot into Qt's event loop, so saving, composing and opening
        // share one handler that shows the failure over the form.
        try {
            form->save();
            // The address needs bare digits: "(11) 98765-4321" becomes "11987654321".
            const QString digits = StringExtension::extractNumbers(phone->text().trimmed());
            // The company is asked for at each press, not when the dialog opens, so data loaded in
            // between is used. An empty function counts as no company, which makes
            // montarMensagemWhatsApp() throw into the handler below.
            const QUrl url = AwsDownloadDialog::whatsappUrl(
                digits, AwsDownloadDialog::montarMensagemWhatsApp(empresa ? empresa() : std::nullopt, documentName, link));
            // The opener is a replaceable function that answers whether the address was opened;
            // false becomes an error the operator can read.
            if (!TelefoneFormFieldWidget::urlOpener()(url))
                throw AppException(QStringLiteral("Não foi possível abrir o Whatsapp"));
        } catch (const std::exception& error) {
            ErrorDialog::show(form, error);
        }
    });
    column->addWidget(form);
    return body;
}

}  // namespace
}  // namespace aws_download_dialog

QString AwsDownloadDialog::montarMensagemWhatsApp(const std::optional<AwsDownloadEmpresa>& empresa,
                                                  const QString& documentName, const QString& link) {
    if (!empresa) throw AppException(QStringLiteral("Dados da empresa não carregados."));
    // arg() fills in the document name alone. The link and company data are appended afterwards,
    // so a "%" sequence inside them is not taken for a place marker.
    QString message = QStringLiteral("Olá,\n\nSegue o link para download do documento *%1*:").arg(documentName);
    message += QStringLiteral("\n\n🔗 Baixe o comprovante aqui: ") + link;
    message += QStringLiteral("\n\nAtenciosamente,\n") + empresa->nome;
    // Without its mask a CNPJ has 14 letters or digits, a CPF 11.
    const bool cnpj = QString(empresa->cpfCnpj).remove(QRegularExpression(QStringLiteral("[^0-9A-Za-z]"))).size() == 14;
    // The length only picks the label; the document is printed as stored. "12.345.678/0001-95"
    // strips to 14 characters and gets "CNPJ", "123.456.789-09" strips to 11 and gets "CPF", as
    // does any length other than 14.
    message += (cnpj ? QStringLiteral("\nCNPJ: ") : QStringLiteral("\nCPF: ")) + empresa->cpfCnpj;
    // A blank address, spaces included, leaves the whole line out instead of ending the message
    // with an empty label.
    if (!empresa->enderecoCompleto.trimmed().isEmpty()) message += QStringLiteral("\nEndereço: ") + empresa->enderecoCompleto;
    return message;
}

// The digits "11987654321" go out as phone=5511987654321. Both values enter through a single arg()
// call, which replaces the two markers in one pass; encoded text is full of sequences such as
// "%20" that chained calls could mistake for markers.
QUrl AwsDownloadDialog::whatsappUrl(const QString& phoneDigits, const QString& message) {
    // Encoded by hand as one query value each, so an "&", "#" or "+" of the message stays in it.
    return QUrl(QStringLiteral("https://api.whatsapp.com/send?phone=%1&text=%2")
                    .arg(QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("55") + phoneDigits)),
                         QString::fromLatin1(QUrl::toPercentEncoding(message))),
                QUrl::StrictMode);
}

RouteResult AwsDownloadDialog::show(QWidget* context, QString link, QString documentName, Empresa empresa) {
    DefaultDialogOptions options;
    options.key = QStringLiteral("AwsDownloadDialog");
    options.title = QStringLiteral("Link de download");
    options.width = 500;
    // Short enough for a portrait screen: a scroll bar would only squeeze the QR code.
    options.scrollable = false;
    options.showCancelButton = false;
    options.actions = QList<DialogAction>{DialogAction::textButton(
        QStringLiteral("FECHAR"), QStringLiteral("Btn fechar"), [] { Navigator::instance().popRoute(); })};
    return DialogRoute::showCard(
        context, new DefaultDialog(aws_download_dialog::content(link, documentName, empresa), options));
}

// The environment keeps its own copy of the company function, so whatever that function captures
// must stay valid as long as links can be shown.
void AwsDownloadDialog::install(ShareEnvironment& environment, Empresa empresa) {
    environment.showDownloadLink = [empresa](const QString& link, const QString& documentName) {
        // qApp lives on the user-interface thread: a call from there runs the lambda at once,
        // while a call from another thread queues it and returns before the dialog exists. That is
        // why the link and name are captured by value. The main window is looked up when the
        // lambda runs.
        QMetaObject::invokeMethod(qApp, [empresa, link, documentName] {
            show(Navigator::instance().mainWindow(), link, documentName, empresa);
        });
    };
}
