#pragma once
// The link between a dialog model of the situation view and the window that
// shows it. The model has no widgets: the window attaches itself, shows the
// model's state, forwards the user's actions to the model's operations and
// is told when to appear, when to close and when the state changed by
// something other than the window's own calls (the step, the network, the
// station model's events).

class TPSTOknoFormy {
public:
    virtual ~TPSTOknoFormy() = default;
    // Show the window (not modally) and bring it to the front.
    virtual void Pokaz() = 0;
    // Hide the window.
    virtual void Ukryj() = 0;
    // Show the model's state again.
    virtual void Zmieniono() = 0;
    // The model is being destroyed; the window must not call it again.
    virtual void ModelZniszczony() = 0;
};

// What every dialog model keeps about its window.
class TPSTFormaBaza {
public:
    TPSTFormaBaza() = default;
    virtual ~TPSTFormaBaza()
    {
        if (okno_ != nullptr) okno_->ModelZniszczony();
    }
    TPSTFormaBaza(const TPSTFormaBaza&) = delete;
    TPSTFormaBaza& operator=(const TPSTFormaBaza&) = delete;

    // Attaches the window (nullptr detaches); it must outlive its use or
    // detach itself first.
    void UstawOkno(TPSTOknoFormy* okno) { okno_ = okno; }
    TPSTOknoFormy* Okno() const { return okno_; }

    // The dialog is on screen.
    bool Widoczny() const { return widoczny_; }
    void Pokaz()
    {
        widoczny_ = true;
        if (okno_ != nullptr) okno_->Pokaz();
    }
    void Ukryj()
    {
        widoczny_ = false;
        if (okno_ != nullptr) okno_->Ukryj();
    }

protected:
    void FZmieniono()
    {
        if (okno_ != nullptr) okno_->Zmieniono();
    }

private:
    TPSTOknoFormy* okno_ = nullptr;
    bool widoczny_ = false;
};
