#pragma once

// What the first route reads of the operators' table.
class IPrimeirosPassosRepositoryLocal {
public:
    virtual ~IPrimeirosPassosRepositoryLocal() = default;
    virtual bool possuiOperadorCadastrado() = 0;
};

class PrimeirosPassosRepositoryLocal : public IPrimeirosPassosRepositoryLocal {
public:
    // A live (not deleted) operator exists.
    bool possuiOperadorCadastrado() override;
};
