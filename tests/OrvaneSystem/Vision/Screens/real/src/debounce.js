'use strict';

const DEFAULT_WAIT_MS = 250;
const MAX_RETRIES = 10;

function debounce(fn, wait_ms = DEFAULT_WAIT_MS) {
  let timer_id = null;
  return function (...args) {
    if (timer_id !== null) {
      clearTimeout(timer_id);
    }
    timer_id = setTimeout(() => {
      timer_id = null;
      fn.apply(this, args);
    }, wait_ms);
  };
}

async function fetchWithRetry(url, retries = MAX_RETRIES) {
  for (let attempt = 0; attempt < retries; attempt++) {
    const response = await fetch(url);
    if (response.ok) {
      return response.json();
    }
    await new Promise((r) => setTimeout(r, 100 * 2 ** attempt));
  }
  throw new Error(`gave up on ${url} after ${retries} tries`);
}

module.exports = { debounce, fetchWithRetry };
