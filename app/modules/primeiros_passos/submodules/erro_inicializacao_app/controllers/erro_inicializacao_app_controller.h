#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class IErroInicializacaoAppService;

// The state of the start-up error page: what the damaged database still tells, the e-mailed
// confirmation code that guards the restore and the reset of the data, and the recovery of a
// corrupted file. Lives as long as its module, so leaving for the backup page and coming back
// neither sends another e-mail nor asks for the code again.
class ErroInicializacaoAppController : public QObject {
    Q_OBJECT
public:
    // Installation setting: the CNPJ that the e-mail limit never holds back.
    static constexpr const char* kCnpjIsentoSetting = "OSKEL_CNPJ_ISENTO_LIMITE_EMAIL";
    // E-mails allowed before the wait.
    static constexpr int kLimiteReenvio = 3;

    using Relogio = std::function<QDateTime()>;

    explicit ErroInicializacaoAppController(std::shared_ptr<IErroInicializacaoAppService> service,
                                            QString cnpjIsento = qEnvironmentVariable(kCnpjIsentoSetting),
                                            Relogio agora = &QDateTime::currentDateTime);

    bool loading() const { return loading_; }
    // Every read falls back to its default, so this never fails on an unreadable file.
    void load();

    int qtdReenvio() const { return qtdReenvio_; }
    const std::optional<QString>& cpfCnpj() const { return cpfCnpj_; }
    const std::optional<QString>& email() const { return email_; }
    int pendingChanges() const { return pendingChanges_.value_or(0); }
    // Both the company's e-mail and CPF/CNPJ are known, so a lossy action needs the code.
    bool exigeConfirmacaoEmail() const;

    // The code of the last e-mail, shown again instead of sending another one.
    const std::optional<QString>& codigo() const { return codigo_; }
    bool emailConfirmado() const { return emailConfirmado_; }
    void setEmailConfirmado(bool confirmado) { emailConfirmado_ = confirmado; }

    // Refuses a fourth e-mail within 60 minutes of the third.
    void verificaQtdReenviarEmail();
    // Runs on a worker: mails a code with `assunto` and answers it; the e-mail is counted
    // even when the answer carried no code.
    QString enviarEmail(const QString& assunto);

    // The text of the warning before an action that loses what the cloud has not received.
    static QString textoAlertaRestauracao(int pendentes);

    // Runs on a worker: the database recovery; fails with "Erro ao restaurar o banco de dados: …".
    void restaurarBancoDeDadosCorrompido();

signals:
    void loadingChanged(bool loading);

private:
    void setLoading(bool loading);

    std::shared_ptr<IErroInicializacaoAppService> service_;
    QString cnpjIsento_;
    Relogio agora_;
    bool loading_ = true;
    int qtdReenvio_ = 0;
    std::optional<QDateTime> ultimoReenvio_;
    std::optional<QString> cpfCnpj_;
    std::optional<QString> email_;
    std::optional<QString> codigo_;
    std::optional<int> pendingChanges_;
    bool emailConfirmado_ = false;
};
