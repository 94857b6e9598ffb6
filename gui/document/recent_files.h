#pragma once

#include <QString>
#include <array>

namespace veska::document {

// The most recently opened project files, newest first.
class RecentFiles {
  public:
    static constexpr int capacity = 10;

    // Entry k, 1-based; empty for an empty entry.
    const QString& entry(int k) const { return entries_.at(std::size_t(k - 1)); }
    void setEntry(int k, const QString& path) { entries_.at(std::size_t(k - 1)) = path; }
    // The number of non-empty entries as last counted (recount()).
    int count() const { return count_; }
    void recount();
    void clear();

    // Makes `path` entry 1: nothing when it is entry 1 already (exact
    // comparison); an entry k further down moves up and entries 1 ... k-1
    // move down by one; otherwise all move down and entry 10 is dropped.
    // False when nothing changed.
    bool moveToTop(const QString& path);

    // The menu text of entry k: the number, a blank and the path, with
    // everything up to and including the first occurrence of the current
    // folder and a separator removed (files there show their bare name).
    static QString menuText(int k, const QString& path, const QString& currentFolder);

  private:
    std::array<QString, capacity> entries_;
    int count_ = 0;
};

} // namespace veska::document
