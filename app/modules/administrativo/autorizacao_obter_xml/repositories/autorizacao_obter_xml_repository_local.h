#pragma once

class Batch;

// The CPF/CNPJ authorised to download the XML of the company's NF-e.
class AutorizacaoObterXmlRepositoryLocal {
public:
    static void create(Batch& batch);
    static void createTrigger(Batch& batch);
};
