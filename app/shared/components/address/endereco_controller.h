#pragma once

#include <QObject>
#include <exception>
#include <functional>
#include <memory>

class EnderecoStore;
class ICidadeService;
class IConsultaCepApi;

struct EnderecoRequired {
    bool logradouroRequired = false;
    bool numeroRequired = false;
    bool cepRequired = false;
    bool bairroRequired = false;
    bool cidadeRequired = false;
};

// Edits one address for the address block: which fields are required, whether the postcode
// field takes input, and the postcode lookup that fills the address from the service's
// answer once its city is found in the local city table.
class EnderecoController : public QObject {
    Q_OBJECT
public:
    EnderecoController(std::shared_ptr<ICidadeService> cidadeService, std::shared_ptr<IConsultaCepApi> consultaCep,
                       EnderecoStore* endereco, EnderecoRequired required, QObject* parent = nullptr);

    EnderecoStore* endereco() const { return endereco_; }
    bool logradouroRequired() const { return required_.logradouroRequired; }
    bool numeroRequired() const { return required_.numeroRequired; }
    bool cepRequired() const { return required_.cepRequired; }
    bool complementoRequired() const { return false; }
    bool bairroRequired() const { return required_.bairroRequired; }
    bool cidadeRequired() const { return required_.cidadeRequired; }
    bool enabledCep() const { return enabledCep_; }
    void setEnabledCep(bool enabled);

    // Cleared by any edit of the block's fields; the embedding page reads it when leaving.
    bool unchanged = true;

    // Looks the CEP up on a worker thread and, back on this thread, writes CEP (as typed),
    // street, complement, district and city when the city is found locally; number and
    // reference point stay. `done` gets the lookup's failure unchanged, null otherwise.
    void procurarCEP(const QString& cep, std::function<void(std::exception_ptr)> done);

    QString toString() const;

signals:
    void enabledCepChanged(bool enabled);

private:
    std::shared_ptr<ICidadeService> cidadeService_;
    std::shared_ptr<IConsultaCepApi> consultaCep_;
    EnderecoStore* endereco_;
    EnderecoRequired required_;
    bool enabledCep_ = true;
};
