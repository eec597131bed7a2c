// The one place where the translator asks the operating system for something. Each platform
// has its own implementation file; the build picks one.
#pragma once

#include <cstdint>
#include <fstream>
#include <ios>
#include <ostream>
#include <string>
#include <vector>

std::string GetAppDir();  // full path of the running program file; empty when unknown
bool CreateDir(const std::string& path);  // one folder; false also when it exists already
bool DirectoryExists(const std::string& path);
bool FileCopy(const std::string& source, const std::string& destination);
bool RemoveFile(const std::string& path);
// Renames source to destination, replacing a file of that name in one step; false on failure.
bool RenameOver(const std::string& source, const std::string& destination);
// True for a regular file (after links), false for a folder, device, pipe or a missing path.
bool IsRegularFile(const std::string& path);

// Names of the sub-folders of path, in listing order, without "." and "..". False when the
// folder cannot be listed.
bool ListSubfolders(const std::string& path, std::vector<std::string>& names);

// Hands address to the desktop's browser; on Linux it waits for the launcher to return.
// shownAddress is the address as given on the command line, for the progress lines on console.
void LaunchBrowser(std::ostream& console, const std::string& shownAddress,
                   const std::string& address);

// Open mode of the text files read and written (sources, word lists, template, PHP, style
// sheet): binary on Linux, where a line ends in LF and a CR before it stays in the line; text
// mode on Windows, where a line ends in CR LF.
std::ios::openmode TextFileMode();

// The path with links and "." and ".." resolved as far as it exists; path itself when even
// that fails. Two names of one file give the same text.
std::string CanonicalPath(const std::string& path);
std::string CurrentDirectory();  // empty when it cannot be read
// Something is at path: a file, a folder or a link, even one that leads nowhere.
bool PathExists(const std::string& path);
void RemoveTree(const std::string& path);  // path and all below it; never fails
// False when the size cannot be read; size is then unspecified.
bool FileSize(const std::string& path, std::uintmax_t& size);
// True when path is a regular file that can be opened for reading.
bool IsReadableFile(const std::string& path);
// Text files are opened in TextFileMode; an output file is emptied first.
void OpenTextInput(std::ifstream& in, const std::string& path);
void OpenTextOutput(std::ofstream& out, const std::string& path);
