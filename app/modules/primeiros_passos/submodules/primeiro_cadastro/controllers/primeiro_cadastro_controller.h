#pragma once

#include <QObject>
#include <QPointer>
#include <exception>
#include <functional>
#include <memory>

class CidadeBuscaController;
class IContaExistenteService;
class IPrimeiroCadastroService;
class PrimeiroCadastroStore;

// The onboarding of a company on this device: the sign-up of a new one and the activation of
// an account that already exists. Each operation runs its requests off the user-interface
// thread, shows its progress in `isLoading`/`loadingText`, and on success replaces the whole
// route stack with the e-mail verification.
class PrimeiroCadastroController : public QObject {
    Q_OBJECT
public:
    using Concluido = std::function<void(std::exception_ptr failure)>;

    inline static const QString kRotaVerificarEmail = QStringLiteral("/verificar_email/");

    PrimeiroCadastroController(std::shared_ptr<IPrimeiroCadastroService> service,
                               std::shared_ptr<CidadeBuscaController> cidadeBusca,
                               std::shared_ptr<IContaExistenteService> contaExistente);
    ~PrimeiroCadastroController() override;

    PrimeiroCadastroStore* primeiroCadastro() const { return primeiroCadastro_; }
    CidadeBuscaController& cidadeBusca() const { return *cidadeBusca_; }
    bool isLoading() const { return isLoading_; }
    const QString& loadingText() const { return loadingText_; }

    // Registers the store's company; `done` hears the failure (null on success) unless the
    // controller is gone by then. CPF/CNPJ, name and city must be filled.
    void cadastrar(Concluido done);
    // Brings the account of the store's CPF/CNPJ onto this device.
    void entrarUsandoCnpj(Concluido done);

signals:
    void loadingChanged();

private:
    void setLoading(bool loading, const QString& text);
    void executar(const QString& text, std::function<void()> work, Concluido done);

    std::shared_ptr<IPrimeiroCadastroService> service_;
    std::shared_ptr<CidadeBuscaController> cidadeBusca_;
    std::shared_ptr<IContaExistenteService> contaExistente_;
    PrimeiroCadastroStore* primeiroCadastro_;
    bool isLoading_ = false;
    QString loadingText_;
};
