#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class DialogRoute;
class QAbstractButton;
class QLabel;
class QLineEdit;

// The frame of the activations in which the operator opens an outside platform's address and
// brings back the code it gives: the caller's content at the top, an instruction, the address
// (shown without its query; a tap opens the whole address in the browser, which takes only an
// absolute https address, anything else being shown as an error), optionally its QR code, a
// second instruction, the required "Código de ativação" field with "COLAR", and "CANCELAR" /
// "CONCLUIR". Modal: a tap outside does not close it.
class AtivacaoDialog : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString titulo;
        // The route's object name.
        QString chave;
        // Owned by the dialog; shown first.
        QWidget* conteudo = nullptr;
        QString primeiraInstrucao;
        std::optional<QString> url;
        // The object name of the address's button.
        QString chaveLink = QStringLiteral("Link ativacao");
        QString segundaInstrucao;
        // What the code field keeps of a text typed or pasted; the text as it is when absent.
        std::function<QString(const QString&)> formatarCodigo;
        // "Ou escaneie o QR Code." and a 150 by 150 code of the address.
        bool qrCode = false;
        QString chaveQrCode = QStringLiteral("QrCodeAtivacao");
        // "CONCLUIR" with the route and the field's text; the dialog stays until it closes the route.
        std::function<void(QPointer<DialogRoute> route, const QString& codigo)> concluir;
    };

    // The dialog on a route over `context`, not shown yet: `DialogRoute::launch(route())`.
    static AtivacaoDialog* criar(QWidget* context, Options options);

    DialogRoute* route() const { return route_; }
    QLineEdit* campoCodigo() const { return codigo_; }
    // The address, once the platform gave it; none leaves the line empty and inert.
    void setUrl(const std::optional<QString>& url);
    void setConcluirHabilitado(bool habilitado);

    // The address as the line shows it: without its query, and without any "?".
    static QString urlSemQuery(const QString& url);

private:
    explicit AtivacaoDialog(Options options);
    void abrirUrl();

    Options options_;
    DialogRoute* route_ = nullptr;
    QAbstractButton* link_;
    QLabel* qr_ = nullptr;
    QLineEdit* codigo_ = nullptr;
    QAbstractButton* concluir_ = nullptr;
};
