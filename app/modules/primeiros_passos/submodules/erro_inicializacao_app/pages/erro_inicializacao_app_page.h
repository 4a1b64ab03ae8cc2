#pragma once

#include <QCoroTask>
#include <QVariantMap>
#include <QWidget>
#include <memory>

class ErroInicializacaoAppController;
class QStackedLayout;

// Tells the operator why the start failed and offers the ways out that need no working
// database: the recovery of a corrupted file, backups and the reset of the local data.
class ErroInicializacaoAppPage : public QWidget {
    Q_OBJECT
public:
    // `dados`: "erro", "erroTipo" and "stackTrace" as the first route hands them over.
    ErroInicializacaoAppPage(std::shared_ptr<ErroInicializacaoAppController> controller,
                             const QVariantMap& dados, QWidget* parent = nullptr);

    // The headline: a corrupted file, another database failure, or the failure's own text.
    static QString erroDisplay(const QVariantMap& dados);

private:
    QCoro::Task<bool> confirmaPerdaDeDados();
    // The e-mailed code, when the company's e-mail and CPF/CNPJ are known; false stops the
    // action.
    QCoro::Task<bool> confirmaEmail(QString assunto);
    QCoro::Task<> restaurarBackup();
    QCoro::Task<> restaurarBancoDeDados();
    QCoro::Task<> redefinirDados();
    void abrir(const QString& path);

    std::shared_ptr<ErroInicializacaoAppController> controller_;
    QVariantMap dados_;
    QStackedLayout* body_;
};
