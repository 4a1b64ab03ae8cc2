#pragma once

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
    bool confirmaPerdaDeDados();
    // The e-mailed code, when the company's e-mail and CPF/CNPJ are known; false stops the
    // action.
    bool confirmaEmail(const QString& assunto);
    void restaurarBackup();
    void restaurarBancoDeDados();
    void redefinirDados();
    void abrir(const QString& path);

    std::shared_ptr<ErroInicializacaoAppController> controller_;
    QVariantMap dados_;
    QStackedLayout* body_;
};
