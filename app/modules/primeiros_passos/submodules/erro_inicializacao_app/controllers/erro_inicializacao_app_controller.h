#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class IErroInicializacaoAppService;

// The state of the start-up error page: what the damaged database still tells and the
// recovery of a corrupted file. Lives as long as its module.
class ErroInicializacaoAppController : public QObject {
    Q_OBJECT
public:
    explicit ErroInicializacaoAppController(std::shared_ptr<IErroInicializacaoAppService> service);

    bool loading() const { return loading_; }
    // Every read falls back to its default, so this never fails on an unreadable file.
    void load();

    int qtdReenvio() const { return qtdReenvio_; }
    const std::optional<QString>& cpfCnpj() const { return cpfCnpj_; }
    const std::optional<QString>& email() const { return email_; }
    int pendingChanges() const { return pendingChanges_.value_or(0); }

    // The text of the warning before an action that loses what the cloud has not received.
    static QString textoAlertaRestauracao(int pendentes);

    // Runs on a worker: the database recovery; fails with "Erro ao restaurar o banco de dados: …".
    void restaurarBancoDeDadosCorrompido();

signals:
    void loadingChanged(bool loading);

private:
    void setLoading(bool loading);

    std::shared_ptr<IErroInicializacaoAppService> service_;
    bool loading_ = true;
    int qtdReenvio_ = 0;
    std::optional<QString> cpfCnpj_;
    std::optional<QString> email_;
    std::optional<int> pendingChanges_;
};
