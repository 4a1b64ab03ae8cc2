#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

#include "app/shared/router/route_result.h"

class QWidget;
struct ShareEnvironment;

// The company data the WhatsApp message signs with.
struct AwsDownloadEmpresa {
    QString nome;
    QString cpfCnpj;  // as stored, with or without its mask
    QString enderecoCompleto;
};

// Shows a download link: its QR code, a button that copies it ("Código copiado!" for 2
// seconds) and a phone field that sends it by WhatsApp.
class AwsDownloadDialog {
public:
    using Empresa = std::function<std::optional<AwsDownloadEmpresa>()>;

    // Shows the dialog and returns at once; the result is given when it closes.
    static RouteResult show(QWidget* context, QString link, QString documentName, Empresa empresa);

    // The message that goes with the link; without company data fails with "Dados da empresa
    // não carregados.".
    static QString montarMensagemWhatsApp(const std::optional<AwsDownloadEmpresa>& empresa,
                                          const QString& documentName, const QString& link);
    // WhatsApp's click-to-chat address for the phone's digits, the message one query value.
    static QUrl whatsappUrl(const QString& phoneDigits, const QString& message);

    // Lets the share adapter show its links here, on the user-interface thread whatever thread
    // the upload ended on; the start-up calls it once the main window exists.
    static void install(ShareEnvironment& environment, Empresa empresa);
};
