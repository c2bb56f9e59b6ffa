#pragma once
// Named model objects and the keyed list that holds them.
//
// TORVABaseObj carries a name, a second name, an id, an owner and an
// attribute list; descendants fill in Update, SaveState and LoadState.
// TORVABaseListOfObj keeps objects in slots, finds them by id and by name,
// gives out ids, refuses duplicates, tells listeners about additions and
// removals and saves and restores the whole list as one state record.
//
// Ownership: a list with FreeObjects takes ownership of every object it
// accepts (held in a std::unique_ptr per slot) and frees it on removal, Clear
// and destruction; a list without FreeObjects only refers to its objects
// (raw, non-owning pointers) and never frees them. Whether a slot owns its
// object is fixed when the object enters the list. Objects freed while an
// enumerator or Update walks the list are kept alive until the walk ends.
//
// Every descendant overrides ClassName: it names the object in error
// messages and in a list's state record.
//
// Used from the user-interface thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/attributes.h"
#include "core/stream.h"
#include "core/types.h"

class TORVABaseObj {
public:
    TORVABaseObj();
    // Frees the objects given to InsertAsOwned, the last one first.
    virtual ~TORVABaseObj();
    TORVABaseObj(const TORVABaseObj&) = delete;
    TORVABaseObj& operator=(const TORVABaseObj&) = delete;

    // The class name used in error messages and state records.
    virtual std::string ClassName() const { return "TORVABaseObj"; }

    // One simulation step: dt simulated and dtr real milliseconds.
    virtual void Update(int32_t dt, int32_t dtr);
    // Writes / reads the object's state record; empty in the base.
    virtual void SaveState(TStream& Stream);
    virtual void LoadState(TStream& Stream, int32_t Version);

    // Ties Obj's life to this object: Obj is freed (in reverse order of
    // insertion) when this object is. When Obj is a TORVABaseObj whose Owner
    // is set the call is refused (the caller keeps Obj); otherwise its Owner
    // becomes this object. Returns Obj. An object of another class given
    // twice is kept once.
    template <class U>
    U* InsertAsOwned(U* Obj);
    // The same for an object held in a unique_ptr; it is released from Obj
    // only when accepted.
    template <class U>
    U* InsertAsOwned(std::unique_ptr<U>&& Obj)
    {
        U* p = InsertAsOwned(Obj.get());
        Obj.release();
        return p;
    }

    void SetAttr(const std::string& Name, const std::string& Value, bool AttrIgnoreCase = true);
    void SetAttrItem(const TOUAttribute& Attr, bool AttrIgnoreCase = true);
    std::string GetAttr(const std::string& Name, const std::string& Default = "",
                        bool AttrIgnoreCase = true) const;
    int32_t GetAttrInt(const std::string& Name, int32_t Default = 0, bool AttrIgnoreCase = true) const;
    double GetAttrFloat(const std::string& Name, bool AttrIgnoreCase = true, double Default = 0.0) const;
    bool GetAttrBool(const std::string& Name, bool Default = false, bool AttrIgnoreCase = true) const;
    // True when present and not empty; Value is emptied first.
    bool TryGetAttr(const std::string& Name, std::string& Value, bool AttrIgnoreCase = true) const;
    bool TryGetAttrInt(const std::string& Name, int32_t& Value, bool AttrIgnoreCase = true) const;

    std::string UName;          // unique within a list unless it allows duplicates
    std::string RName;          // second name, searched as an alias on request
    int32_t NrID = -1;          // -1: none yet (a list gives one on adding); not changed while listed
    TOUAttrArray AttrArray;
    TORVABaseObj* Owner = nullptr;  // the list or object that frees this one
    bool Sel = false;

protected:
    // "<ClassName>.<Operation>: " + the text of Key.
    [[noreturn]] void Refuse(const std::string& Operation, const std::string& Key,
                             const TOUArrayOfString& Params) const;

private:
    using TOwnedPtr = std::unique_ptr<void, void (*)(void*)>;
    bool AdoptOwned(void* Obj, TORVABaseObj* AsBase, void (*Deleter)(void*));

    std::vector<TOwnedPtr> OwnedObjects;
};

template <class U>
U* TORVABaseObj::InsertAsOwned(U* Obj)
{
    if (Obj == nullptr) return nullptr;
    TORVABaseObj* asBase = nullptr;
    if constexpr (std::is_polymorphic_v<U>) asBase = dynamic_cast<TORVABaseObj*>(Obj);
    AdoptOwned(static_cast<void*>(Obj), asBase, [](void* p) { delete static_cast<U*>(p); });
    return Obj;
}

// Finder interface through which a list is handed to other modules.
class IORVAObjFinder {
public:
    static constexpr const char* IID1 = "{7FFC0998-4F06-4135-8053-D2F7F1A3FF20}";
    static constexpr const char* IID2 = "{66ACF926-D8F8-42B5-ADED-31329CE1DBC5}";

    virtual bool HasID(int32_t ID) = 0;
    virtual bool HasName(const std::string& Name, bool SearchRName = false, bool IgnoreCase = false) = 0;
    virtual int32_t IDOfName(const std::string& Name, bool SearchRName = false, bool IgnoreCase = false) = 0;
    virtual std::string NameOfID(int32_t ID) = 0;
    virtual std::string RNameOfID(int32_t ID) = 0;
    virtual TOUArrayOfInteger GetIDs() = 0;
    virtual TOUArrayOfInteger IDsOfName(const std::string& Name, bool SearchRName = false,
                                        bool IgnoreCase = false) = 0;
    virtual TOUArrayOfInteger IDsByAttr(const std::string& AttrName, const std::string& Value,
                                        bool IgnoreCase = false, bool AttrIgnoreCase = true) = 0;
    virtual std::string AttrOfID(int32_t ID, const std::string& AttrName, bool AttrIgnoreCase = true,
                                 const std::string& Default = "") = 0;
    virtual int32_t AttrIntOfID(int32_t ID, const std::string& AttrName, bool AttrIgnoreCase = true,
                                int32_t Default = 0) = 0;
    virtual double AttrFloatOfID(int32_t ID, const std::string& AttrName, bool AttrIgnoreCase = true,
                                 double Default = 0.0) = 0;
    virtual bool AttrBoolOfID(int32_t ID, const std::string& AttrName, bool AttrIgnoreCase = true,
                              bool Default = false) = 0;

protected:
    // Not deleted through the interface: the list's owner frees the list.
    ~IORVAObjFinder() = default;
};

// Keeps objects removed from a list alive while some walk over a snapshot of
// its slots (an enumerator, Update) is running, and tells the walk when the
// list itself is gone.
class TORVAListWalkState {
public:
    bool Alive = true;
    int32_t Depth = 0;
    std::vector<std::unique_ptr<TORVABaseObj>> Deferred;
};

// One running walk; copies count as walks of their own.
class TORVAListWalk {
public:
    explicit TORVAListWalk(std::shared_ptr<TORVAListWalkState> State);
    TORVAListWalk(const TORVAListWalk& Other);
    TORVAListWalk(TORVAListWalk&& Other) noexcept;
    TORVAListWalk& operator=(TORVAListWalk Other) noexcept;
    ~TORVAListWalk();

    bool ListAlive() const { return state_ && state_->Alive; }

private:
    void Leave();
    std::shared_ptr<TORVAListWalkState> state_;
};

// Enumerator over a snapshot of a list's slots taken at creation: nil slots
// and objects that are not a T are skipped. Also usable in a range-for.
template <class T>
class TORVAGenericEnumerator {
public:
    TORVAGenericEnumerator(std::vector<TORVABaseObj*> Snapshot, TORVAListWalk Walk)
        : items_(std::move(Snapshot)), walk_(std::move(Walk))
    {
    }

    // Advances to the next object; false past the last slot.
    bool MoveNext()
    {
        if (!walk_.ListAlive()) {
            index_ = static_cast<int32_t>(items_.size());
            current_ = nullptr;
            return false;
        }
        while (++index_ < static_cast<int32_t>(items_.size())) {
            if (T* obj = Cast(items_[static_cast<size_t>(index_)])) {
                current_ = obj;
                return true;
            }
        }
        index_ = static_cast<int32_t>(items_.size());
        current_ = nullptr;
        return false;
    }
    T* Current() const { return current_; }
    int32_t Index() const { return index_; }

    class Iterator {
    public:
        Iterator() = default;
        explicit Iterator(std::shared_ptr<TORVAGenericEnumerator> E) : e_(std::move(E))
        {
            if (e_ && !e_->MoveNext()) e_.reset();
        }
        T* operator*() const { return e_->Current(); }
        Iterator& operator++()
        {
            if (e_ && !e_->MoveNext()) e_.reset();
            return *this;
        }
        bool operator==(const Iterator& Other) const { return e_ == Other.e_; }

    private:
        std::shared_ptr<TORVAGenericEnumerator> e_;
    };

private:
    static T* Cast(TORVABaseObj* Obj)
    {
        if constexpr (std::is_same_v<T, TORVABaseObj>) {
            return Obj;
        } else {
            return dynamic_cast<T*>(Obj);
        }
    }

    std::vector<TORVABaseObj*> items_;
    TORVAListWalk walk_;
    T* current_ = nullptr;
    int32_t index_ = -1;
};

// A set of objects by address: up to eight kept side by side and compared
// one by one, more in a table made then (open addressing in one array,
// linear probing, no markers left by an erase, at most half full). A list
// asks it whether an object is already in one of its slots.
class TORVAObjSet {
public:
    // False when the object was in the set already.
    bool Insert(const TORVABaseObj* Obj);
    void Erase(const TORVABaseObj* Obj);
    bool Contains(const TORVABaseObj* Obj) const;
    void Clear();

private:
    static constexpr size_t kFew = 8;
    size_t Slot(const TORVABaseObj* Obj) const;
    void Grow();

    const TORVABaseObj* few_[kFew] = {};      // while there is no table
    std::vector<const TORVABaseObj*> slots_;  // the table; nullptr: free
    size_t count_ = 0;
};

class TORVABaseListOfObj;

// Asked by LoadState for an object to fill an empty slot. On a list with
// FreeObjects the list takes ownership of the returned object.
using TORVAOnObjCreateRequest = std::function<TORVABaseObj*(TORVABaseObj* Sender)>;
using TORVAOnObjAddedOrRemoved = std::function<void(TORVABaseObj* Sender, int32_t nID, bool added)>;

class TORVABaseListOfObj : public TORVABaseObj, public IORVAObjFinder {
public:
    TORVABaseListOfObj();
    ~TORVABaseListOfObj() override;

    std::string ClassName() const override { return "TORVABaseListOfObj"; }

    // Adds Obj and returns its id; -1 when Obj is nil or already in the list.
    // With FreeObjects the list owns Obj once it is accepted; a refused Obj
    // (-1 or an exception) stays with the caller.
    int32_t Add(TORVABaseObj* Obj);
    // The same for an object held in a unique_ptr: released from Obj only when
    // the list takes ownership of it (accepted by a list with FreeObjects).
    template <class U>
    int32_t Add(std::unique_ptr<U>&& Obj)
    {
        int32_t id = Add(static_cast<TORVABaseObj*>(Obj.get()));
        if (id >= 0 && FreeObjects) Obj.release();
        return id;
    }
    // Removes the object's slot (later slots move down), freeing an owned
    // object; handlers are told (ID, false). An absent id does nothing.
    void RemoveByID(int32_t ID);
    // Frees the owned objects (telling the handlers after each) and empties
    // the slots; LastID and the caches stay.
    void Clear();

    bool HasID(int32_t ID) override;
    bool HasName(const std::string& Name, bool SearchRName = false, bool IgnoreCase = false) override;
    TORVABaseObj* ObjByID(int32_t ID);
    TORVABaseObj* ObjByName(const std::string& Name, bool SearchRName = false, bool IgnoreCase = false);
    bool TryObjByID(int32_t ID, TORVABaseObj*& Obj);
    int32_t IDOfName(const std::string& Name, bool SearchRName = false, bool IgnoreCase = false) override;
    std::string NameOfID(int32_t ID) override;
    std::string RNameOfID(int32_t ID) override;
    TOUArrayOfInteger GetIDs() override;
    TOUArrayOfInteger IDsOfName(const std::string& Name, bool SearchRName = false,
                                bool IgnoreCase = false) override;
    TOUArrayOfInteger IDsByAttr(const std::string& AttrName, const std::string& Value,
                                bool IgnoreCase = false, bool AttrIgnoreCase = true) override;
    std::string AttrOfID(int32_t ID, const std::string& AttrName, bool AttrIgnoreCase = true,
                         const std::string& Default = "") override;
    int32_t AttrIntOfID(int32_t ID, const std::string& AttrName, bool AttrIgnoreCase = true,
                        int32_t Default = 0) override;
    double AttrFloatOfID(int32_t ID, const std::string& AttrName, bool AttrIgnoreCase = true,
                         double Default = 0.0) override;
    bool AttrBoolOfID(int32_t ID, const std::string& AttrName, bool AttrIgnoreCase = true,
                      bool Default = false) override;

    // The two objects exchange their ids and their slots; nothing when
    // either is absent.
    void SwapIDs(int32_t ID1, int32_t ID2);
    int32_t CountAssigned() const;

    void Update(int32_t dt, int32_t dtr) override;
    void SaveState(TStream& Stream) override;
    void LoadState(TStream& Stream, int32_t Version) override;

    TORVAGenericEnumerator<TORVABaseObj> GetEnumerator();
    TORVAGenericEnumerator<TORVABaseObj>::Iterator begin();
    TORVAGenericEnumerator<TORVABaseObj>::Iterator end() { return {}; }

    // The finder interface under either of its two identifiers; nullptr for
    // any other identifier.
    IORVAObjFinder* QueryObjFinder(const std::string& IID);

    // The slots; a slot may be nil.
    const std::vector<TORVABaseObj*>& Items() const { return FItems; }
    // Handlers told of every addition and removal, in order of appending.
    std::vector<TORVAOnObjAddedOrRemoved>& OnObjAddedOrRemoved() { return FOnObjAddedOrRemoved; }

    bool DynamicList = false;         // LoadState may change the number of slots
    bool FreeObjects = true;          // the list owns the objects it accepts
    bool AllowDuplicateUName = false;  // single-result name lookups are then refused
    bool AllowReuseNrID = false;      // new ids need not lie above LastID
    int32_t LastID = -1;              // the last id the list gave out
    TORVAOnObjCreateRequest OnObjCreateRequest;

protected:
    // A snapshot walk over the slots: objects freed meanwhile stay alive
    // until the walk ends.
    TORVAListWalk BeginWalk();

private:
    int32_t IndexOfID(int32_t ID);
    int32_t IndexOfName(const std::string& Name, bool SearchRName, bool IgnoreCase);
    int32_t IndexOfObj(const TORVABaseObj* Obj) const;
    bool NameMatches(const TORVABaseObj& Obj, const std::string& Name, bool SearchRName, bool IgnoreCase) const;
    void Notify(int32_t ID, bool Added);
    // Frees an owned object now, or when the running walks have ended.
    void Dispose(std::unique_ptr<TORVABaseObj> Obj);
    void AppendSlot(TORVABaseObj* Obj, bool Owned);
    // An object enters or leaves a slot.
    void Listed(const TORVABaseObj* Obj);
    void Unlisted(const TORVABaseObj* Obj);
    // Takes the slot out of the list; returns its ownership (nullptr when the
    // slot did not own its object).
    std::unique_ptr<TORVABaseObj> EraseSlot(int32_t Slot);

    std::vector<TORVABaseObj*> FItems;
    std::vector<std::unique_ptr<TORVABaseObj>> FOwned;  // parallel to FItems
    // The objects in the slots and their highest id (when known), so that an
    // add needs no walk over the slots.
    TORVAObjSet FMembers;
    int32_t FHighestID = -1;
    bool FHighestIDKnown = true;
    std::vector<TORVAOnObjAddedOrRemoved> FOnObjAddedOrRemoved;
    std::shared_ptr<TORVAListWalkState> FWalkState;  // made by the first walk

    int32_t FCacheID = -1;
    int32_t FCacheIDSlot = -1;
    std::string FCacheName;
    bool FCacheSearchRName = false;
    bool FCacheIgnoreCase = false;
    int32_t FCacheNameSlot = -1;
};

// Typed form of the list: lookups and enumeration give T (nil / skipped when
// an object is not a T).
template <class T>
class TORVAGenericListOfObj : public TORVABaseListOfObj {
    static_assert(std::is_base_of_v<TORVABaseObj, T>, "T must derive from TORVABaseObj");

public:
    std::string ClassName() const override { return "TORVAGenericListOfObj"; }

    T* ObjByID(int32_t ID) { return dynamic_cast<T*>(TORVABaseListOfObj::ObjByID(ID)); }
    T* ObjByName(const std::string& Name, bool SearchRName = false, bool IgnoreCase = false)
    {
        return dynamic_cast<T*>(TORVABaseListOfObj::ObjByName(Name, SearchRName, IgnoreCase));
    }
    bool TryObjByName(const std::string& Name, bool SearchRName, T*& Obj, bool IgnoreCase = false)
    {
        Obj = ObjByName(Name, SearchRName, IgnoreCase);
        return Obj != nullptr;
    }

    TORVAGenericEnumerator<T> GetEnumerator() { return TORVAGenericEnumerator<T>(Items(), BeginWalk()); }
    typename TORVAGenericEnumerator<T>::Iterator begin()
    {
        return typename TORVAGenericEnumerator<T>::Iterator(
            std::make_shared<TORVAGenericEnumerator<T>>(Items(), BeginWalk()));
    }
    typename TORVAGenericEnumerator<T>::Iterator end() { return {}; }
};
