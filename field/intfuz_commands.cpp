// Field commands: points, derailers, NN groups, track circuits and light
// signals commanded and queried by object number. The station model does
// the work (drives, locks, lamps) and reports the outcome in its
// notifications; the interface adds no timing and no checks of its own.

#include "field/intfuz.h"

// Turns an object number into the model's element number, or -1 when the interface is not in mode
// 1, has no model, knows no such object, or the object has no element. A result of 0 or more also
// proves that FModel is set, so callers dereference it after testing the number alone.
int32_t TIntfUZ::FElem(int32_t typ, int32_t nz) const
{
    if (FTryb != 1 || FModel == nullptr) return -1;
    const TIUZObiekt* o = Obj(typ, nz);
    return o != nullptr && o->NrElem >= 0 ? o->NrElem : -1;
}

// ---- Points ----

void TIntfUZ::ZwrPlus(int32_t nz)
{
    if (const int32_t n = FElem(uzZwr, nz); n >= 0) FModel->NastawZwrPlus(n);
}

void TIntfUZ::ZwrMinus(int32_t nz)
{
    if (const int32_t n = FElem(uzZwr, nz); n >= 0) FModel->NastawZwrMinus(n);
}

// An unresolved number reads as not moving, so false alone does not prove that the points exist.
bool TIntfUZ::ZwrWRuchu(int32_t nz) const
{
    const int32_t n = FElem(uzZwr, nz);
    return n >= 0 && FModel->ZwrWRuchu(n);
}

void TIntfUZ::ZwrZamknij(int32_t nz)
{
    if (const int32_t n = FElem(uzZwr, nz); n >= 0) FModel->ZamknijZwr(n);
}

void TIntfUZ::ZwrOdmknij(int32_t nz)
{
    if (const int32_t n = FElem(uzZwr, nz); n >= 0) FModel->OdmknijZwr(n);
}

// False covers both a locked drive and a number that leads to no element.
bool TIntfUZ::ZwrOdmknieta(int32_t nz) const
{
    const int32_t n = FElem(uzZwr, nz);
    return n >= 0 && FModel->ZwrOdmknieta(n);
}

// The group number goes out as the model gives it; it is not translated back into an object
// number.
int32_t TIntfUZ::ZwrNN(int32_t nz) const
{
    const int32_t n = FElem(uzZwr, nz);
    return n >= 0 ? FModel->NrNNZwr(n) : -1;
}

// ---- Derailers ----

void TIntfUZ::WkPlus(int32_t nz)
{
    if (const int32_t n = FElem(uzWk, nz); n >= 0) FModel->NastawWkPlus(n);
}

void TIntfUZ::WkMinus(int32_t nz)
{
    if (const int32_t n = FElem(uzWk, nz); n >= 0) FModel->NastawWkMinus(n);
}

bool TIntfUZ::WkWRuchu(int32_t nz) const
{
    const int32_t n = FElem(uzWk, nz);
    return n >= 0 && FModel->WkWRuchu(n);
}

void TIntfUZ::WkZamknij(int32_t nz)
{
    if (const int32_t n = FElem(uzWk, nz); n >= 0) FModel->ZamknijWk(n);
}

void TIntfUZ::WkOdmknij(int32_t nz)
{
    if (const int32_t n = FElem(uzWk, nz); n >= 0) FModel->OdmknijWk(n);
}

bool TIntfUZ::WkOdmkniete(int32_t nz) const
{
    const int32_t n = FElem(uzWk, nz);
    return n >= 0 && FModel->WkOdmknieta(n);
}

int32_t TIntfUZ::WkNN(int32_t nz) const
{
    const int32_t n = FElem(uzWk, nz);
    return n >= 0 ? FModel->NrNNWk(n) : -1;
}

// ---- NN groups ----

void TIntfUZ::NNWlacz(int32_t nz)
{
    if (const int32_t n = FElem(uzNN, nz); n >= 0) FModel->WlaczNN(n);
}

void TIntfUZ::NNWylacz(int32_t nz)
{
    if (const int32_t n = FElem(uzNN, nz); n >= 0) FModel->WylaczNN(n);
}

bool TIntfUZ::NNWlaczone(int32_t nz) const
{
    const int32_t n = FElem(uzNN, nz);
    return n >= 0 && FModel->NNWlaczone(n);
}

// Unlike its neighbours this takes the model's own group number and passes it straight on without
// an object lookup, so mode and model have to be tested here.
std::string TIntfUZ::NNNazwa(int32_t n) const
{
    if (FTryb != 1 || FModel == nullptr) return std::string();
    return FModel->NazwaNN(n);
}

// ---- Track circuits ----

void TIntfUZ::ItZeruj(int32_t nz, bool flaga)
{
    if (const int32_t n = FElem(uzIt, nz); n >= 0) FModel->ZerujIt(n, flaga);
}

bool TIntfUZ::ItFlaga(int32_t nz) const
{
    const int32_t n = FElem(uzIt, nz);
    return n >= 0 && FModel->UsterkaLicznikaIt(n);
}

void TIntfUZ::UstawItBezModelu(int32_t /*nz*/, bool /*wolny*/)
{
    // The interface always runs with a station model, whose sections know
    // their occupancy themselves.
}

// ---- Light signals ----

void TIntfUZ::UstawSygnal(int32_t nz, bool zapalony, bool predkMax, bool predk100, bool predk60, bool predk40,
                          bool nastMax, bool nast100, bool nast40i60, bool manewr, bool w19, bool w20, bool w24,
                          int32_t kod1, int32_t kod2)
{
    // There are two routes: a number tied to a light signal gets every lamp and both codes, while
    // any other number may stand for a semaphore, which gets just an arm position.
    const int32_t n = FElem(uzSygnSw, nz);
    if (n >= 0) {
        FModel->NastawSygnSw(n, zapalony, predkMax, predk100, predk60, predk40, nastMax, nast100, nast40i60, manewr,
                             w19, w20, w24, kod1, kod2);
        return;
    }
    // FElem also returns -1 when there is no model, so the pointer needs its own test on this
    // route.
    if (FModel == nullptr) return;
    // The search runs on first use, so a command given before the first step still finds its
    // semaphore.
    FZnajdzSemafory();
    const auto s = FSemafory.find(nz);
    if (s == FSemafory.end()) return;
    // A semaphore shows no shunting aspect; the second arm (types 1, 3, 5
    // and their one-way forms) limits to 40.
    const int32_t ks = s->second.Ks;
    // Arm position 0 stays when the signal is dark or no proceed speed is given; the nast flags,
    // manewr, the w flags and the codes have no effect on a semaphore.
    int32_t pol = 0;
    if (zapalony && (predkMax || predk100 || predk60 || predk40)) {
        // The remainder folds the one-way forms onto the basic ones: 103 becomes 3.
        const int32_t typ = FModel->FSygnKs[static_cast<size_t>(ks)]->Typ % 100;
        const bool dwaRamiona = typ == 1 || typ == 3 || typ == 5;
        // Type 3 with only predk40 or predk60 gives -1, with predk100 it gives 1; type 2 gives 1
        // for any of the four speeds.
        pol = dwaRamiona && !predkMax && !predk100 ? -1 : 1;
    }
    FModel->NastawSygnKs(ks, pol, 0);
}

void TIntfUZ::UstawSz(int32_t nz, bool sz, bool w24, int32_t wartosc)
{
    // Numbers standing for semaphores have no light-signal element, so for them this does nothing.
    if (const int32_t n = FElem(uzSygnSw, nz); n >= 0) FModel->NastawSz(n, sz, w24, static_cast<int16_t>(wartosc));
}

void TIntfUZ::UstawW21(int32_t nz, int32_t wartosc, bool flaga)
{
    if (const int32_t n = FElem(uzSygnSw, nz); n >= 0) FModel->NastawW21(n, wartosc, flaga);
}
