#pragma once

#include <QCoroTask>
#include <QWidget>
#include <exception>
#include <memory>
#include <optional>

#include "app/shared/extensions/async_result.h"

class QLabel;
class QPushButton;
class VerificarEmailController;

// Asks for the four-digit code mailed to the company's address, offers a new e-mail or a new
// address, and leads on to the next set-up step once the code is right.
class VerificarEmailPage : public QWidget {
    Q_OBJECT
public:
    VerificarEmailPage(std::shared_ptr<VerificarEmailController> controller, QString title,
                       QWidget* parent = nullptr);

    static QString prompt(const std::optional<QString>& email);

private:
    QCoro::Task<> carregar();
    void refresh();
    void tecla(const std::optional<QString>& key);
    QCoro::Task<> quartoDigito(QString digito);
    // The first cloud load of a company registered on the central server, when there is one.
    QCoro::Task<> concluir();
    void limparCodigoEmBreve();
    QCoro::Task<> reenviarEmail();

    std::shared_ptr<VerificarEmailController> controller_;
    QLabel* prompt_;
    QPushButton* trocar_;
    QList<QLabel*> caixas_;
    QLabel* incorreto_;
    // The page's load (the address, the expected code, which may be mailed first): a code typed
    // before it ended is checked once it has.
    AsyncResult<std::exception_ptr> carga_ = AsyncResult<std::exception_ptr>::given(nullptr);
    // The fourth digit is being checked: further keys wait for its outcome.
    bool conferindo_ = false;
};
